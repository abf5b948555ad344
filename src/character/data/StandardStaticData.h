#pragma once

#include <memory>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of "StaticData/STANDARD": the standard fight-value figure of a level.
class StandardStaticData {
public:
    int Level = 0;
    float Points = 0;

    // A later row of the same level replaces the earlier; returns at once when filled and force is false.
    static void InitStaticData(std::string_view text, bool force);
    // Points of that level, 0 when absent.
    static float GetFightValueByLV(int level);
};
ENG_RECORD_DECLARE(StandardStaticData)

} // namespace Game
