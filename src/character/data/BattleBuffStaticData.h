#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/StaticTable.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A row of "StaticData/BattleBuff": the range that one pre-stage bonus ("DEF", "CRT", "StageTime",
// "ChangeRoleCD") is rolled from.
class BattleBuffStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/BattleBuff";

    std::string Name;
    float Min = 0;
    float Max = 0;

    static void InitStaticData(std::string_view text, bool force);
    static std::shared_ptr<BattleBuffStaticData> GetStaticData(const std::string& name);
    // Every row, by name.
    static std::vector<std::shared_ptr<BattleBuffStaticData>> StaticDataMap();
};
ENG_RECORD_DECLARE(BattleBuffStaticData)

} // namespace Game
