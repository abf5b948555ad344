/*
 * Keeps the standard table by level and answers lookups; InitStaticData has to fill it first, or
 * lookups find no row and give 0.
 */
#include "character/data/StandardStaticData.h"

#include "content/StaticTable.h"

namespace Game {

ENG_RECORD_DEFINE(StandardStaticData, ENG_FIELD(Level), ENG_FIELD(Points))

namespace {
StaticTable<StandardStaticData, int>& StandardTable() {
    // Built on first use, with each row's Level as its key.
    static StaticTable<StandardStaticData, int> rows("StaticData/STANDARD",
                                                     [](const StandardStaticData& row) { return row.Level; });
    return rows;
}
} // namespace

void StandardStaticData::InitStaticData(std::string_view text, bool force) {
    StandardTable().Fill(text, force);
}

float StandardStaticData::GetFightValueByLV(int level) {
    const auto row = StandardTable().Get(level);
    return row ? row->Points : 0.0f;
}

} // namespace Game
