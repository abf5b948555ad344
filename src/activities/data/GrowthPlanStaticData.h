#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of the growth plan ("StaticData/GrowthPlan"): the account level that unlocks it and its reward.
class GrowthPlanStaticData {
public:
    static constexpr const char* TableName = "StaticData/GrowthPlan";

    std::string ID;
    int Level = 0;
    std::string RewardItem;
    int Count = 0;
    std::string Content;

    // Fills the rows from the table text; returns at once when rows are held and IsFouce is false.
    static void InitStaticData(std::string_view inDataText, bool IsFouce);
    // Binds the table to the design-table loader.
    static bool RegisterParseEntry();
    static std::shared_ptr<GrowthPlanStaticData> GetStaticData(std::string_view inID);
    // Every row in table order.
    static const std::vector<std::shared_ptr<GrowthPlanStaticData>>& GetStaticDataList();
};
ENG_RECORD_DECLARE(GrowthPlanStaticData)

} // namespace Game
