/*
 * Keeps the experience rows in two static indexes: a table keyed by group and level for single
 * lookups, and per-group lists in ascending level order. InitStaticData fills both from one text
 * and Clear empties both, so they hold the same rows. Until a load, lookups find nothing.
 */
#include "roles/DateExpStaticData.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "character/TableRowReader.h"
#include "content/RowGroups.h"
#include "content/StaticTable.h"

namespace Game {

ENG_RECORD_DEFINE(DateExpStaticData, ENG_FIELD(Group), ENG_FIELD(Level), ENG_FIELD(Exp))

namespace {

using Row = DateExpStaticData;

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

void DateExpStaticData::InitStaticData(std::string_view text, bool force) {
    if (!Table().Empty() && !force) return;
    Clear();
    std::vector<std::shared_ptr<Row>> kept;
    for (auto& row : TableRowReader::Read<DateExpStaticData>(text)) {
        // The first row of a (group, level) pair wins; a later duplicate reaches neither index,
        // which keeps the group's row count right for IsMaxLevel.
        if (row->Group.empty() || Table().Contains(std::pair(row->Group, row->Level))) continue;
        Table().Add(row);
        kept.push_back(std::move(row));
    }
    // Sorting before grouping gives each group its level order, since rows are appended in turn.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a->Level < b->Level; });
    for (auto& row : kept)
        Groups().Add(row->Group, row);
}

void DateExpStaticData::Clear() {
    Table().Clear();
    Groups().Clear();
}

std::vector<std::shared_ptr<DateExpStaticData>> DateExpStaticData::GetStaticDataList(std::string_view group) {
    const auto* rows = Groups().Find(std::string(group));
    return rows ? *rows : std::vector<std::shared_ptr<Row>>{};
}

std::shared_ptr<DateExpStaticData> DateExpStaticData::GetStaticData(std::string_view group, int level) {
    return Table().Get(std::pair(std::string(group), level));
}

int DateExpStaticData::GetExp(std::string_view group, int level) {
    const auto row = GetStaticData(group, level);
    return row ? row->Exp : 0;
}

bool DateExpStaticData::IsMaxLevel() const {
    const auto* rows = Groups().Find(Group);
    const auto count = rows ? rows->size() : std::size_t{0};
    // Compares with the row count, so it relies on levels running from 1 without gaps: with five
    // rows, level 4 gives false and level 5 true.
    return Level >= 0 && static_cast<std::size_t>(Level) >= count;
}

} // namespace Game
