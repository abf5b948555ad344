/*
 * Keeps an account's skill levels inside the JSON of its guild state and sells the next level for
 * contribution points. Both routes answer with SkillDataOf, so a level-up returns the same record
 * as a query. AddSkill makes its checks first, takes the points next and writes the level last, so
 * a refusal leaves the levels as they were.
 */
#include "devserver/GuildActivitySkillHandler.h"

#include <string>

#include <nlohmann/json.hpp>

#include "devserver/DevHandlers.h"
#include "devserver/DevInventory.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "guilds/GuildActivitySkillManager.h"
#include "guilds/data/GuildActivityQuestSkillStaticData.h"
#include "items/data/ItemStaticData.h"

namespace devserver {

using Game::GuildActivitySkillManager;
using nlohmann::ordered_json;

namespace {

// The levels live in the account's guild state under this key, as skill id to level.
constexpr const char* kSkillKey = "ActivitySkill";

// Text that does not parse to an object counts as an empty state, so callers can look up keys
// without a check of their own.
ordered_json GuildState(const DevAccount& account) {
    auto state = ordered_json::parse(account.guildState, nullptr, false);
    return state.is_object() ? state : ordered_json::object();
}

ordered_json Levels(const DevAccount& account) {
    const ordered_json state = GuildState(account);
    const auto found = state.find(kSkillKey);
    return found != state.end() && found->is_object() ? *found : ordered_json::object();
}

// A skill that was never raised, or whose entry is no integer, is at level 0.
int LevelOf(const ordered_json& levels, const std::string& id) {
    const auto found = levels.find(id);
    return found != levels.end() && found->is_number_integer() ? found->get<int>() : 0;
}

DevReply QuerySkillData(const DevReader&, DevAccount& account, DevStore&) {
    return DevReply::Object(GuildActivitySkillHandler::SkillDataOf(account));
}

// "Skill": a skill id of the skill table; its next level costs that level's Cost in contribution points.
DevReply AddSkill(const DevReader& request, DevAccount& account, DevStore&) {
    const auto id = request.CheckedText(GuildActivitySkillManager::SkillIDKey, {.least = 1, .most = 64});
    if (!id) return DevReply::Error(GuildActivitySkillManager::Error_SkillID, "a level-up names a skill");
    const auto skill = Game::GuildActivityQuestSkillStaticData::GetStaticData(*id);
    if (!skill) return DevReply::Error(GuildActivitySkillManager::Error_SkillID, "no such skill");
    ordered_json levels = Levels(account);
    const int level = LevelOf(levels, *id);
    // The price stands in the row of the level to be reached: from level 2 to 3 the Cost of row 3
    // is paid.
    const auto next = Game::GuildActivityQuestSkillLevelStaticData::GetStaticData(level + 1);
    // Two limits apply, the skill's own MaxLv and the end of the shared level table.
    if (level >= skill->MaxLv || !next) return DevReply::Error(GuildActivitySkillManager::Error_MaxLv, *id);
    DevInventory inventory(account);
    const int points = inventory.FindById(Game::ItemStaticData::GuildContributionPoint);
    // A Cost of 0 skips the inventory altogether, so an account without the points item can still
    // level up. Otherwise a negative index means the item is missing, and Take must succeed before
    // the level is written.
    if (next->Cost > 0 && (points < 0 || !inventory.Take(points, next->Cost)))
        return DevReply::Error(GuildActivitySkillManager::Error_PointNotEnough, *id);
    levels[*id] = level + 1;
    // Starts from the stored state and replaces one key, so whatever else the guild state holds is
    // kept.
    ordered_json state = GuildState(account);
    state[kSkillKey] = levels;
    account.guildState = state.dump();
    return DevReply::Object(GuildActivitySkillHandler::SkillDataOf(account));
}

} // namespace

ordered_json GuildActivitySkillHandler::SkillDataOf(const DevAccount& account) {
    return {{"_id", "GAS-" + account.id}, {"SkillLv", Levels(account)}};
}

void GuildActivitySkillHandler::Register(DevRouteTable& table) {
    // Both handlers work on the account and leave the store unused, which is why the account's
    // lock is enough.
    table.Add(GuildActivitySkillManager::QueryDataRoute, WithAccount(&QuerySkillData), DevLock::Account);
    table.Add(GuildActivitySkillManager::AddSkillRoute, WithAccount(&AddSkill), DevLock::Account);
}

} // namespace devserver
