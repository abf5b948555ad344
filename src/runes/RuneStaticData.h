#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of the rune table, as far as items read it.
class RuneStaticData {
public:
    std::string ID;
    std::string SetID;
    std::string LevelGroup;

    static void InitStaticData(std::string_view text, bool force);
    static std::shared_ptr<RuneStaticData> GetStaticData(const std::string& id);
};
ENG_RECORD_DECLARE(RuneStaticData)

} // namespace Game
