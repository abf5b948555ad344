/*
 * Keeps one row of points per level and answers what a level is worth.
 */
#include "character/StandardStaticData.h"

#include "content/StaticTable.h"

namespace Game {

ENG_RECORD_DEFINE(StandardStaticData, ENG_FIELD(Level), ENG_FIELD(Points))

namespace {
StaticTable<StandardStaticData, int>& Rows() {
    static StaticTable<StandardStaticData, int> rows("StaticData/STANDARD",
                                                     [](const StandardStaticData& row) { return row.Level; });
    return rows;
}
} // namespace

void StandardStaticData::InitStaticData(std::string_view text, bool force) {
    Rows().Fill(text, force);
}

// A level without a row is worth 0, so a caller cannot tell it from a level whose points are 0.
float StandardStaticData::GetFightValueByLV(int level) {
    const auto row = Rows().Get(level);
    return row ? row->Points : 0.0f;
}

} // namespace Game
