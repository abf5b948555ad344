#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// One level of a rune level group: the experience that level takes and the sell-price multiplier.
class RuneLevelStaticData {
public:
    std::string LevelGroup;
    int Level = 0;
    int Exp = 0;
    float SellRate = 0;

    static void InitStaticData(std::string_view text, bool force);
    // The row of that group and level, or null.
    static std::shared_ptr<RuneLevelStaticData> GetStaticData(const std::string& group, int level);
};
ENG_RECORD_DECLARE(RuneLevelStaticData)

} // namespace Game
