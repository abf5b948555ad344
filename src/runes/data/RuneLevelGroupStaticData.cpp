/*
 * Keeps the level rows in one list per GroupID and serves level lookups, weighted level draws and
 * the top level from those lists. RuneData walks the same lists in table order to price level-ups,
 * so the order of the rows matters beyond this class. Before InitStaticData has run, a draw gives
 * level 1 and MaxLevel gives 0.
 */
#include "runes/data/RuneLevelGroupStaticData.h"

#include <algorithm>

#include "content/RowGroups.h"
#include "core/MathHelper.h"
#include "runes/data/RuneDraw.h"

namespace Game {

ENG_RECORD_DEFINE(RuneLevelGroupStaticData, ENG_FIELD(GroupID), ENG_FIELD(Level), ENG_FIELD(Weight), ENG_FIELD(CostExp),
                  ENG_FIELD(CostMoney), ENG_FIELD(SellRate))

namespace {
RowGroups<RuneLevelGroupStaticData>& LevelGroups() {
    static RowGroups<RuneLevelGroupStaticData> groups;
    return groups;
}
} // namespace

void RuneLevelGroupStaticData::InitStaticData(std::string_view text, bool /*force*/) {
    LevelGroups().Fill(text, [](const RuneLevelGroupStaticData& row) { return row.GroupID; });
}

const std::vector<std::shared_ptr<RuneLevelGroupStaticData>>*
RuneLevelGroupStaticData::GetStaticDataList(const std::string& group) {
    return LevelGroups().Find(group);
}

std::shared_ptr<RuneLevelGroupStaticData> RuneLevelGroupStaticData::GetStaticData(const std::string& group, int level) {
    return LevelGroups().FindFirst(group, [level](const RuneLevelGroupStaticData& row) { return row.Level == level; });
}

int RuneLevelGroupStaticData::CreateLevelByGroup(const std::string& group) {
    return CreateLevelByGroup(group, MathHelper::Generator());
}

int RuneLevelGroupStaticData::CreateLevelByGroup(const std::string& group, eng::Random& random) {
    const auto* rows = LevelGroups().Find(group);
    // Returns before the draw, so an unknown group takes no number from the generator.
    if (!rows) return 1;
    const long drawn = WeightedRuneDraw(*rows, random);
    // With weights 1 and 3 and a random value of 0.5, r starts at 2, falls to 1 after the first
    // row and to -2 after the second, so the second row's Level is returned.
    return drawn < 0 ? 1 : (*rows)[static_cast<std::size_t>(drawn)]->Level;
}

int RuneLevelGroupStaticData::MaxLevel() const {
    const auto* rows = LevelGroups().Find(GroupID);
    if (!rows || rows->empty()) return 0;
    // Looks at every row, so the top level does not depend on table order. IsMaxLevel repeats this
    // scan on each call.
    int top = rows->front()->Level;
    for (const auto& row : *rows)
        top = std::max(top, row->Level);
    return top;
}

} // namespace Game
