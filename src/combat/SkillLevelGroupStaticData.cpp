#include "combat/SkillLevelGroupStaticData.h"

#include <map>
#include <unordered_map>

#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(SkillLevelGroupStaticData, ENG_FIELD(Group), ENG_FIELD(Level), ENG_FIELD(Rate))

namespace {
// Group to level to rate; a later row of the same group and level replaces the earlier one.
std::unordered_map<std::string, std::map<int, float>>& Groups() {
    static std::unordered_map<std::string, std::map<int, float>> groups;
    return groups;
}
} // namespace

void SkillLevelGroupStaticData::InitStaticData(std::string_view text, bool force) {
    auto& groups = Groups();
    if (!groups.empty() && !force) {
        return;
    }
    groups.clear();
    for (const auto& row : TableRowReader::Read<SkillLevelGroupStaticData>(text)) {
        groups[row->Group][row->Level] = row->Rate;
    }
}

float SkillLevelGroupStaticData::GetRate(std::string_view group, int level) {
    if (group.empty()) {
        return 1.0f;
    }
    const auto it = Groups().find(std::string(group));
    if (it == Groups().end() || it->second.empty()) {
        return 1.0f;
    }
    auto at = it->second.upper_bound(level);
    if (at == it->second.begin()) {
        return 1.0f;
    }
    --at;
    return at->second;
}

} // namespace Game
