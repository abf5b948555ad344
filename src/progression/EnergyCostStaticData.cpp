/*
 * Parses a cost table into rows grouped by ID in one process-wide map, then picks the row for a
 * number of times and the price for a number of players. InitStaticData has to run before a lookup
 * can find anything. Rows are shared pointers, so one already handed out outlives Clear or a
 * forced reload.
 */
#include "progression/EnergyCostStaticData.h"

#include <charconv>

#include "content/DataTable.h"

namespace Game {

ENG_RECORD_DEFINE(EnergyCostStaticData, ENG_FIELD(ID), ENG_FIELD(CostTimes), ENG_FIELD(Cost), ENG_FIELD(ItemID),
                  ENG_FIELD(ItemCount), ENG_FIELD(NetCosts))

std::map<int, std::vector<std::shared_ptr<EnergyCostStaticData>>>& EnergyCostStaticData::Map() {
    static std::map<int, std::vector<std::shared_ptr<EnergyCostStaticData>>> map;
    return map;
}

void EnergyCostStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    auto& map = Map();
    // A filled map is parsed again only when forced; the old rows are then dropped first, so
    // nothing is doubled.
    if (!map.empty() && !IsFouce) return;
    map.clear();
    for (auto& row : DataTable::View(inDataText).CreateDataObjectByTable<EnergyCostStaticData>())
        map[row->ID].push_back(std::move(row));
}

void EnergyCostStaticData::Clear() {
    Map().clear();
}

std::shared_ptr<EnergyCostStaticData> EnergyCostStaticData::GetStaticData(int inID, int inTimes) {
    auto it = Map().find(inID);
    if (it == Map().end() || it->second.empty()) return nullptr;
    std::shared_ptr<EnergyCostStaticData> last;
    for (const auto& row : it->second) {
        if (row->CostTimes == inTimes) return row;
        // Without an exact match the row with the highest CostTimes answers: with rows 1, 2 and 3,
        // a request for 5 gets row 3.
        if (!last || row->CostTimes >= last->CostTimes) last = row;
    }
    return last;
}

int EnergyCostStaticData::GetCostByPlayerCount(int inPlayerCount) const {
    if (inPlayerCount <= 1 || NetCosts.empty()) return Cost;
    if (!netCosts_) {
        netCosts_.emplace();
        for (const auto& item : DataTable::SplitList(NetCosts)) {
            int value = 0;
            const auto* end = item.data() + item.size();
            const auto [ptr, ec] = std::from_chars(item.data(), end, value);
            if (ec == std::errc() && ptr == end && !item.empty()) netCosts_->push_back(value);
        }
    }
    if (netCosts_->empty()) return Cost;
    // The list starts at two players: with values 8 and 6, two players pay 8, three pay 6, and so
    // do five.
    const auto index = static_cast<std::size_t>(inPlayerCount - 2);
    return index < netCosts_->size() ? (*netCosts_)[index] : netCosts_->back();
}

} // namespace Game
