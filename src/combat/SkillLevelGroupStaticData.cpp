/*
 * Loads the level rates of skill groups and answers which rate applies at a given level. Loading
 * puts each row into two indexes held in one shared static store: one by group and level for exact
 * hits, one by group in table order for the fallback. Queries made before a load find no group, so
 * they give a rate of 1 or an empty list.
 */
#include "combat/SkillLevelGroupStaticData.h"

#include <unordered_map>

#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(SkillLevelGroupStaticData, ENG_FIELD(Group), ENG_FIELD(Level), ENG_FIELD(Rate))

namespace {

using Row = std::shared_ptr<SkillLevelGroupStaticData>;

struct Groups {
    // Group to level to row; a later row of the same group and level replaces the earlier one.
    std::unordered_map<std::string, std::unordered_map<int, Row>> byLevel;
    // Group to its rows in table order.
    std::unordered_map<std::string, std::vector<Row>> ordered;
};

Groups& Tables() {
    static Groups groups;
    return groups;
}

} // namespace

void SkillLevelGroupStaticData::InitStaticData(std::string_view text, bool force) {
    auto& groups = Tables();
    if (!groups.byLevel.empty() && !force) {
        return;
    }
    // Both indexes are emptied together; otherwise a forced reload would append the new rows
    // behind the old ones in the ordered lists.
    groups.byLevel.clear();
    groups.ordered.clear();
    for (const auto& row : TableRowReader::Read<SkillLevelGroupStaticData>(text)) {
        groups.byLevel[row->Group][row->Level] = row;
        groups.ordered[row->Group].push_back(row);
    }
}

const std::vector<std::shared_ptr<SkillLevelGroupStaticData>>&
SkillLevelGroupStaticData::GetGroupList(std::string_view group) {
    // Static, so the reference returned for an unknown group stays valid. A reference to a real
    // group's list lasts only until the next reload.
    static const std::vector<Row> none;
    const auto it = Tables().ordered.find(std::string(group));
    return it == Tables().ordered.end() ? none : it->second;
}

float SkillLevelGroupStaticData::GetRate(std::string_view group, int level) {
    const auto levels = Tables().byLevel.find(std::string(group));
    if (group.empty() || levels == Tables().byLevel.end()) {
        return 1.0f;
    }
    if (const auto exact = levels->second.find(level); exact != levels->second.end()) {
        return exact->second->Rate;
    }
    const auto& rows = GetGroupList(group);
    // Walks from the end of the table order and takes the first row not above the level, so it
    // finds the nearest lower level only if the group's rows are written in ascending order. With
    // levels 1, 5 and 10, level 7 skips 10 and takes the rate of 5, while level 0 matches nothing
    // and gives 1.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if ((*it)->Level <= level) return (*it)->Rate;
    }
    return 1.0f;
}

} // namespace Game
