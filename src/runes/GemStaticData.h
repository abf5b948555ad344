#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of the gem table, as far as items read it.
class GemStaticData {
public:
    std::string ID;
    int Color = 0;

    static void InitStaticData(std::string_view text, bool force);
    static std::shared_ptr<GemStaticData> GetStaticData(const std::string& id);
};
ENG_RECORD_DECLARE(GemStaticData)

} // namespace Game
