/*
 * Answers damage rates by skill level from two views of one table: an index by group and level for
 * exact hits, and each group's rows in table order for levels without a row of their own. Both
 * views are refilled together.
 */
#include "combat/data/SkillLevelGroupStaticData.h"

#include <utility>

#include "content/RowGroups.h"
#include "content/StaticTable.h"

namespace Game {

ENG_RECORD_DEFINE(SkillLevelGroupStaticData, ENG_FIELD(Group), ENG_FIELD(Level), ENG_FIELD(Rate))

namespace {

using Row = SkillLevelGroupStaticData;

// Keyed by group and level (a later row of both replaces the earlier one), and each group's rows in table order,
// every row of the table among them.
struct SkillLevelGroups {
    StaticTable<Row, std::pair<std::string, int>> byLevel{
        "StaticData/SkillLevelGroupStaticData", [](const Row& row) { return std::pair(row.Group, row.Level); }};
    RowGroups<Row> ordered;
};

SkillLevelGroups& Tables() {
    static SkillLevelGroups groups;
    return groups;
}

} // namespace

void SkillLevelGroupStaticData::InitStaticData(std::string_view text, bool force) {
    auto& groups = Tables();
    // This check has to come before Clear(), or a repeated unforced call would empty the ordered
    // lists of a table that is already filled.
    if (!groups.byLevel.Empty() && !force) {
        return;
    }
    groups.ordered.Clear();
    groups.byLevel.Fill(text, true,
                        [&groups](const std::shared_ptr<Row>& row) { groups.ordered.Add(row->Group, row); });
}

const std::vector<std::shared_ptr<SkillLevelGroupStaticData>>&
SkillLevelGroupStaticData::GetGroupList(std::string_view group) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<std::shared_ptr<Row>> none;
    const auto* rows = Tables().ordered.Find(std::string(group));
    return rows == nullptr ? none : *rows;
}

float SkillLevelGroupStaticData::GetRate(std::string_view group, int level) {
    if (group.empty()) {
        return 1.0f;
    }
    if (const auto exact = Tables().byLevel.Find(std::pair(std::string(group), level))) {
        return exact->Rate;
    }
    const auto& rows = GetGroupList(group);
    // With rows for levels 1, 5 and 10 in that order, level 7 skips 10 and takes the rate of 5.
    // This is the nearest lower level only while the group's rows ascend by level.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if ((*it)->Level <= level) return (*it)->Rate;
    }
    return 1.0f;
}

} // namespace Game
