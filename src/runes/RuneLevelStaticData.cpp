/*
 * Keeps the level rows in one table keyed by group and level together, filled from table text and
 * read by exact match.
 */
#include "runes/RuneLevelStaticData.h"

#include <map>
#include <utility>

#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(RuneLevelStaticData, ENG_FIELD(LevelGroup), ENG_FIELD(Level), ENG_FIELD(Exp), ENG_FIELD(SellRate))

namespace {
// Built on first use, so it is ready whenever another static initialiser asks for it.
std::map<std::pair<std::string, int>, std::shared_ptr<RuneLevelStaticData>>& Rows() {
    static std::map<std::pair<std::string, int>, std::shared_ptr<RuneLevelStaticData>> rows;
    return rows;
}
} // namespace

void RuneLevelStaticData::InitStaticData(std::string_view text, bool force) {
    TableRowReader::FillKeyed(Rows(), text, force,
                              [](const RuneLevelStaticData& r) { return std::make_pair(r.LevelGroup, r.Level); });
}

// A level without a row gives null, not the nearest level.
std::shared_ptr<RuneLevelStaticData> RuneLevelStaticData::GetStaticData(const std::string& group, int level) {
    const auto it = Rows().find({group, level});
    return it == Rows().end() ? nullptr : it->second;
}

} // namespace Game
