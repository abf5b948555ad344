#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// One reward step of a carnival ("StaticData/CarnivalReward"): the drop a number of finished event quests earns.
// A version's rows are expected in rising ComplateCount.
class CarnivalRewardStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/CarnivalReward";

    // The carnival's QuestVersionID the row belongs to.
    std::string VersionControl;
    // Finished event quests the step needs.
    int ComplateCount = 0;
    // The step's drop ids, joined by "-".
    std::string Drop;

    static void InitStaticData(std::string_view inDataText, bool IsFouce);
    // The Drop of the last row (table order) of the version whose ComplateCount is at most the count; empty when
    // none is.
    static std::string GetReward(std::string_view inVersionID, int inCount);
    // The first row (table order) of the version above the count, else the version's last row; null for a version
    // without rows.
    static std::shared_ptr<CarnivalRewardStaticData> GetNextReward(std::string_view inVersionID, int inCount);
};
ENG_RECORD_DECLARE(CarnivalRewardStaticData)

} // namespace Game
