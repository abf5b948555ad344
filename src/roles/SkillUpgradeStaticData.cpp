/*
 * Keeps the skill upgrade table in memory, grouped by genre, for lookup by genre and skill level.
 * Lookups find nothing until InitStaticData has run, and a new run empties the table through
 * Clear, so it has to be loaded again.
 */
#include "roles/SkillUpgradeStaticData.h"

#include <unordered_map>

#include "content/RowGroups.h"
#include "content/RunState.h"

namespace Game {

ENG_RECORD_DEFINE(SkillUpgradeStaticData, ENG_FIELD(Genre), ENG_FIELD(SkillLevel), ENG_FIELD(RoleLevel),
                  ENG_FIELD(CostMoney), ENG_FIELD(SkillValue))

namespace {
// Built on first use, so it is ready whichever static initializer reaches it first.
RowGroups<SkillUpgradeStaticData>& Map() {
    static RowGroups<SkillUpgradeStaticData> groups;
    return groups;
}
} // namespace

void SkillUpgradeStaticData::InitStaticData(std::string_view text, bool force) {
    // Rows already loaded are kept unless `force` is set, so a repeated call parses nothing.
    if (!Map().Empty() && !force) return;
    Map().Fill(text, [](const SkillUpgradeStaticData& row) { return row.Genre; });
}

void SkillUpgradeStaticData::Clear() {
    Map().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kSkillUpgradeStaticDataEndsWithTheRun =
    RunState::AtNewRun(nullptr, &SkillUpgradeStaticData::Clear);
} // namespace

const std::vector<std::shared_ptr<SkillUpgradeStaticData>>*
SkillUpgradeStaticData::GetStaticDataList(std::string_view genre) {
    return Map().Find(std::string(genre));
}

std::shared_ptr<SkillUpgradeStaticData> SkillUpgradeStaticData::GetStaticData(std::string_view genre, int skillLevel) {
    return Map().FindFirst(std::string(genre),
                           [skillLevel](const SkillUpgradeStaticData& row) { return row.SkillLevel == skillLevel; });
}

} // namespace Game
