/*
 * Holds the level rows in two views over the same row objects: a table looked up by group and
 * level, and a list per group in level order. InitStaticData fills both and Clear empties both, so
 * they stay in step.
 */
#include "character/CharacterLevelRefrenceStaticData.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "character/AttributeData.h"
#include "character/AttributeStaticData.h"
#include "character/TableRowReader.h"
#include "content/RowGroups.h"
#include "content/StaticTable.h"
#include "engine/base/Log.h"

namespace Game {

ENG_RECORD_DEFINE(CharacterLevelRefrenceStaticData, ENG_FIELD(Group), ENG_FIELD(Level), ENG_FIELD(Exp),
                  ENG_FIELD(BasicAttributeID), ENG_FIELD(LevelRate))

namespace {

using Row = CharacterLevelRefrenceStaticData;

// Keyed by (group, level); grouped by group, each group by ascending level.
StaticTable<Row, std::pair<std::string, int>>& Table() {
    static StaticTable<Row, std::pair<std::string, int>> table(
        std::string(Row::TableName), [](const Row& row) { return std::pair(row.Group, row.Level); });
    return table;
}

RowGroups<Row>& Groups() {
    static RowGroups<Row> groups;
    return groups;
}

} // namespace

void CharacterLevelRefrenceStaticData::InitStaticData(std::string_view text, bool force) {
    if (!Table().Empty() && !force) return;
    Clear();
    std::vector<std::shared_ptr<Row>> kept;
    for (auto& row : TableRowReader::Read<CharacterLevelRefrenceStaticData>(text)) {
        if (row->Group.empty()) continue;
        if (Table().Contains(std::pair(row->Group, row->Level))) {
            eng::log::Error("CharacterLevelRefrence: level {} of group '{}' is listed twice; the first row is kept",
                            row->Level, row->Group);
            continue;
        }
        Table().Add(row);
        kept.push_back(std::move(row));
    }
    // The sort runs over all groups at once, and adding the rows in this order leaves each group
    // ascending. Rows A2, B1, A1 become B1, A1, A2, so group A gets levels 1 and 2.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a->Level < b->Level; });
    for (auto& row : kept)
        Groups().Add(row->Group, row);
}

void CharacterLevelRefrenceStaticData::Clear() {
    Table().Clear();
    Groups().Clear();
}

std::vector<std::shared_ptr<CharacterLevelRefrenceStaticData>>
CharacterLevelRefrenceStaticData::GetStaticDataList(std::string_view group) {
    // An unknown group gives an empty list. The caller gets its own vector, but the rows in it are
    // shared with the table.
    const auto* rows = Groups().Find(std::string(group));
    return rows ? *rows : std::vector<std::shared_ptr<Row>>{};
}

std::shared_ptr<CharacterLevelRefrenceStaticData>
CharacterLevelRefrenceStaticData::GetStaticData(std::string_view group, int level) {
    return Table().Get(std::pair(std::string(group), level));
}

std::shared_ptr<AttributeStaticData> CharacterLevelRefrenceStaticData::AttributeStaticData() const {
    AttributeData sum;
    sum.CalculateAttr(Game::AttributeStaticData::GetStaticData(BasicAttributeID), LevelRate);
    return sum.AttributeStaticData();
}

bool CharacterLevelRefrenceStaticData::IsMaxLevel() const {
    // A level is the last when its group has no row exactly one higher, so a gap counts as the
    // end: with levels 1, 2 and 4, level 2 is a maximum too. INT_MAX is tested first because Level
    // + 1 would overflow there.
    return Level == INT_MAX || Table().Find(std::pair(Group, Level + 1)) == nullptr;
}

} // namespace Game
