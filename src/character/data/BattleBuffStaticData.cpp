/*
 * Holds the bonus ranges in one table keyed by Name, which InitStaticData fills and the two
 * getters read.
 */
#include "character/data/BattleBuffStaticData.h"

#include <algorithm>

namespace Game {

ENG_RECORD_DEFINE(BattleBuffStaticData, ENG_FIELD(Name), ENG_FIELD(Min), ENG_FIELD(Max))

namespace {
StaticTable<BattleBuffStaticData>& Rows() {
    // Built on the first call, so no other static object can reach the table before it exists.
    static StaticTable<BattleBuffStaticData> rows(std::string(BattleBuffStaticData::TableName),
                                                  [](const BattleBuffStaticData& row) { return row.Name; });
    return rows;
}
} // namespace

void BattleBuffStaticData::InitStaticData(std::string_view text, bool force) {
    Rows().Fill(text, force);
}

std::shared_ptr<BattleBuffStaticData> BattleBuffStaticData::GetStaticData(const std::string& name) {
    return Rows().Get(name);
}

std::vector<std::shared_ptr<BattleBuffStaticData>> BattleBuffStaticData::StaticDataMap() {
    // The roll walks the rows by name: a table in another order rolls the same.
    auto rows = Rows().Rows();
    // Sorts a copy of the list, so the table keeps its own order; the row objects themselves are
    // shared with it.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Name < b->Name; });
    return rows;
}

} // namespace Game
