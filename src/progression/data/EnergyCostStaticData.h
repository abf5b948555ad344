#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "content/RowGroups.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// One row of "StaticData/EnergyCost": what one entry number of the day costs in one cost group. A stage's `Energy`
// column names its group. Filled at start-up, read on the main thread afterwards.
class EnergyCostStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/EnergyCost";

    int ID = 0;
    // The entry number of the day this row prices (1: the first entry today).
    int CostTimes = 0;
    // Energy for one player.
    int Cost = 0;
    std::string ItemID;
    int ItemCount = 0;
    // Energy for rooms of 2, 3, ... players.
    std::string NetCosts;

    // The energy of one entry for a run of that many players: Cost for one player or without room prices, else
    // the room price of that size (a larger room takes the last price).
    int GetCostByPlayerCount(int inPlayerCount) const;

    static void InitStaticData(std::string_view inDataText, bool IsFouce);
    static void Clear();
    // The group's first row of that entry number; else its row of the largest entry number (the last of equals);
    // none for a group without rows.
    static std::shared_ptr<EnergyCostStaticData> GetStaticData(int inID, int inTimes);

private:
    static RowGroups<EnergyCostStaticData, int>& Groups();

    mutable std::optional<std::vector<int>> netCosts_;
};

ENG_RECORD_DECLARE(EnergyCostStaticData)

} // namespace Game
