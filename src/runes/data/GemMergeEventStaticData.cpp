/*
 * Reads forging event rows through one shared StaticTable, keyed by EventID. Filling, single
 * lookup and the search by pet all go through Table, which creates it on first use.
 */
#include "runes/data/GemMergeEventStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(GemMergeEventStaticData, ENG_FIELD(EventID), ENG_FIELD(Weights), ENG_FIELD(Description),
                  ENG_FIELD(PetID), ENG_FIELD(Exp), ENG_FIELD(ReturnGemCount), ENG_FIELD(Discount))

StaticTable<GemMergeEventStaticData>& GemMergeEventStaticData::Table() {
    static StaticTable<GemMergeEventStaticData> table(std::string{TableName},
                                                      [](const GemMergeEventStaticData& row) { return row.EventID; });
    return table;
}

void GemMergeEventStaticData::InitStaticData(std::string_view text, bool force) {
    Table().Fill(text, force);
}

std::shared_ptr<GemMergeEventStaticData> GemMergeEventStaticData::GetStaticData(const std::string& id) {
    return Table().Find(id);
}

// Scans the whole table on every call, since rows are keyed by event and not by pet. The result
// shares the table's rows and is empty when the pet has none.
std::vector<std::shared_ptr<GemMergeEventStaticData>>
GemMergeEventStaticData::GetStaticDataListByPetID(const std::string& petId) {
    std::vector<std::shared_ptr<GemMergeEventStaticData>> rows;
    for (const auto& row : Table().Rows())
        if (row->PetID == petId) rows.push_back(row);
    return rows;
}

} // namespace Game
