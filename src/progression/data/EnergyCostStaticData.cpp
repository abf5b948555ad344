/*
 * Prices a stage entry in two steps: GetStaticData picks the row for a cost group and entry
 * number, then GetCostByPlayerCount picks the price for the room size from that row. The rows sit
 * in one shared container that is filled from table text and emptied when a new run starts.
 */
#include "progression/data/EnergyCostStaticData.h"

#include <charconv>

#include "content/DataTable.h"
#include "core/RunState.h"

namespace Game {

ENG_RECORD_DEFINE(EnergyCostStaticData, ENG_FIELD(ID), ENG_FIELD(CostTimes), ENG_FIELD(Cost), ENG_FIELD(ItemID),
                  ENG_FIELD(ItemCount), ENG_FIELD(NetCosts))

RowGroups<EnergyCostStaticData, int>& EnergyCostStaticData::Groups() {
    static RowGroups<EnergyCostStaticData, int> groups;
    return groups;
}

void EnergyCostStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    // Rows already loaded are kept unless the caller forces a reload.
    if (!Groups().Empty() && !IsFouce) return;
    Groups().Fill(inDataText, [](const EnergyCostStaticData& row) { return row.ID; });
}

void EnergyCostStaticData::Clear() {
    Groups().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kEnergyCostStaticDataEndsWithTheRun =
    RunState::AtNewRun(nullptr, &EnergyCostStaticData::Clear);
} // namespace

std::shared_ptr<EnergyCostStaticData> EnergyCostStaticData::GetStaticData(int inID, int inTimes) {
    const auto* rows = Groups().Find(inID);
    if (!rows || rows->empty()) return nullptr;
    std::shared_ptr<EnergyCostStaticData> last;
    for (const auto& row : *rows) {
        if (row->CostTimes == inTimes) return row;
        // Remembers the fallback while searching: with rows for entries 1, 2 and 3, a fifth entry
        // matches none and gets row 3.
        if (!last || row->CostTimes >= last->CostTimes) last = row;
    }
    return last;
}

int EnergyCostStaticData::GetCostByPlayerCount(int inPlayerCount) const {
    if (inPlayerCount <= 1 || NetCosts.empty()) return Cost;
    // NetCosts is split on first use and kept, so later changes to the text are not seen.
    if (!netCosts_) {
        netCosts_.emplace();
        for (const auto& item : DataTable::SplitList(NetCosts)) {
            int value = 0;
            const auto* end = item.data() + item.size();
            const auto [ptr, ec] = std::from_chars(item.data(), end, value);
            // An item counts only if all of it parses as an int: "12x" is dropped.
            if (ec == std::errc() && ptr == end && !item.empty()) netCosts_->push_back(value);
        }
    }
    if (netCosts_->empty()) return Cost;
    // The first price is for two players: with prices 10 and 15, two pay 10, three pay 15, and
    // four also pay 15.
    const auto index = static_cast<std::size_t>(inPlayerCount - 2);
    return index < netCosts_->size() ? (*netCosts_)[index] : netCosts_->back();
}

} // namespace Game
