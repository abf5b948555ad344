/*
 * Holds one world boss for all accounts as a JSON text in the store. Each operation loads that
 * text into a Boss, changes the copy and writes the whole of it back, so a change that is not
 * followed by SaveBoss is lost. Most paths go through TodaysBoss, which replaces a missing or
 * outdated boss first and so guarantees a non-null info. Fight results and GM damage then go
 * through RowOf and Rank before the save, which keeps the stored total, ranks and death flag in
 * step with the rows.
 */
#include "devserver/WorldBossHandler.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "challenges/WorldBossManager.h"
#include "challenges/data/WorldBossData.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevRankedState.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "net/json/JsonSerializer.h"
#include "progression/data/SceneStaticData.h"

namespace devserver {

using Game::PlayerWorldBossDamage;
using Game::WorldBossInfo;
using Game::WorldBossManager;
using nlohmann::ordered_json;

namespace {

// ---- the boss (DevStore::worldBoss: {"Info": the boss, "Damages": {account id: the account's row}}) ----

struct Boss {
    // Null when the store holds no readable boss; TodaysBoss and Born always fill it.
    std::shared_ptr<WorldBossInfo> info;
    // One row for each account that has damage recorded; in rank order once Rank has run.
    std::vector<std::shared_ptr<PlayerWorldBossDamage>> damages;
};

// Unreadable parts are dropped rather than reported: a text that is not a JSON object gives a Boss
// without info, and a row that does not deserialize is skipped. "Damages" is read as an array of
// rows, the form SaveBoss writes.
Boss LoadBoss(const DevStore& store) {
    Boss boss;
    // With exceptions switched off, a parse failure yields a discarded value, which the object
    // test below turns away.
    const auto state = ordered_json::parse(store.worldBoss, nullptr, false);
    if (!state.is_object()) return boss;
    if (state.contains("Info"))
        boss.info = Game::JsonSerializer::DeserializeFromString<WorldBossInfo>(state["Info"].dump());
    if (state.contains("Damages") && state["Damages"].is_array())
        for (const auto& row : state["Damages"])
            if (auto damage = Game::JsonSerializer::DeserializeFromString<PlayerWorldBossDamage>(row.dump()))
                boss.damages.push_back(std::move(damage));
    return boss;
}

void SaveBoss(DevStore& store, const Boss& boss) {
    ordered_json damages = ordered_json::array();
    for (const auto& row : boss.damages)
        damages.push_back(Game::JsonSerializer::SerializeToJson(*row));
    store.worldBoss = ordered_json{
        {"Info", boss.info ? Game::JsonSerializer::SerializeToJson(*boss.info) : ordered_json()},
        {"Damages",
         damages}}.dump();
}

// The world boss scenes in table order.
std::vector<std::string> BossScenes() {
    // The order matters, because Born walks this list to find the following scene.
    std::vector<std::string> scenes;
    for (const auto& row : Game::SceneStaticData::GetStaticDataByType(Game::SceneStaticData::eType::WorldBoss, ""))
        if (row) scenes.push_back(row->ID);
    return scenes;
}

// A boss born at 00:00 of the day of `now` in the scene after `after` (the first scene when none), living the day.
Boss Born(eng::DateTime now, const std::string& after) {
    const auto scenes = BossScenes();
    auto next = std::find(scenes.begin(), scenes.end(), after);
    // Wraps round: with scenes A, B, C, a boss after B gets C, and one after C, or after an
    // unknown scene, gets A. With no scenes at all, begin equals end, so the iterator is never
    // advanced and the scene below stays empty.
    next = next == scenes.end() || next + 1 == scenes.end() ? scenes.begin() : next + 1;
    Boss boss;
    boss.info = std::make_shared<WorldBossInfo>();
    boss.info->StartTime = now.Date().AddHours(WorldBossManager::ReBornBossHour);
    boss.info->EndTime = boss.info->StartTime.AddHours(WorldBossManager::BossLifeTime);
    // Built from the start time alone, so bosses born on the same day share one id.
    boss.info->_id = "wboss-" + std::to_string(boss.info->StartTime.ticks);
    boss.info->Scene = next == scenes.end() ? std::string() : *next;
    return boss;
}

// Today's boss: born anew when none is held or the held one was born before today's 00:00.
Boss TodaysBoss(DevStore& store, const DevAccount& account) {
    auto boss = LoadBoss(store);
    const auto now = DevRankedState::GameNow(account);
    // Only the start time decides. A boss that was killed or whose end has passed is still held
    // until the day changes.
    if (!boss.info || boss.info->StartTime < now.Date().AddHours(WorldBossManager::ReBornBossHour)) {
        // The old scene is passed on, so each new day's boss moves to the next scene; the old
        // damage rows go with the old boss.
        boss = Born(now, boss.info ? boss.info->Scene : std::string());
        SaveBoss(store, boss);
    }
    return boss;
}

// The boss's damage is the players' total; the rows are ranked by damage, the first best.
void Rank(Boss& boss) {
    // Stable, so equal damages keep their earlier order and still get different ranks: rows of 50,
    // 80 and 80 become 80, 80, 50 with ranks 1, 2, 3 and a total of 210.
    std::stable_sort(boss.damages.begin(), boss.damages.end(),
                     [](const auto& a, const auto& b) { return a->Damage > b->Damage; });
    std::int64_t total = 0;
    for (std::size_t i = 0; i < boss.damages.size(); ++i) {
        boss.damages[i]->Rank = static_cast<int>(i) + 1;
        total += boss.damages[i]->Damage;
    }
    if (boss.info) {
        boss.info->Damage = total;
        // The flag is only set here, never cleared, so a boss killed by GMEndTodayBoss stays dead
        // although its total is below the maximum.
        if (total >= boss.info->BossMaxHP()) boss.info->IsDead = true;
    }
}

// "WorldBossHandler.QueryWorldBossData": today's boss and its ranking.
DevReply QueryWorldBossData(const DevReader&, DevAccount& account, DevStore& store) {
    auto boss = TodaysBoss(store, account);
    // Ranks this copy for the reply only; nothing is saved.
    Rank(boss);
    ordered_json damages = ordered_json::array();
    for (const auto& row : boss.damages)
        damages.push_back(Game::JsonSerializer::SerializeToJson(*row));
    return DevReply::Object({{"Info", Game::JsonSerializer::SerializeToJson(*boss.info)}, {"Damages", damages}});
}

// "WorldBossHandler.GM_DeleteTodayBossAndDamages": the next query finds no boss and bears one.
DevReply GMDeleteTodayBossAndDamages(const DevReader&, DevAccount&, DevStore& store) {
    // The scene is forgotten too, so the boss born next starts again at the first scene.
    store.worldBoss.clear();
    return DevReply::Empty();
}

// "WorldBossHandler.GM_EndTodayBoss": today's boss killed now.
DevReply GMEndTodayBoss(const DevReader&, DevAccount& account, DevStore& store) {
    auto boss = TodaysBoss(store, account);
    boss.info->IsDead = true;
    // The start time stays as it was, so TodaysBoss keeps returning this dead boss for the rest of
    // the day.
    boss.info->EndTime = DevRankedState::GameNow(account);
    SaveBoss(store, boss);
    return DevReply::Empty();
}

// "WorldBossHandler.GM_ReBornBoss": today's boss born again, unhurt and without damages.
DevReply GMReBornBoss(const DevReader&, DevAccount& account, DevStore& store) {
    const auto held = LoadBoss(store);
    auto boss = Born(DevRankedState::GameNow(account), std::string());
    // Born was given no previous scene and chose the first one; the held scene is put back so that
    // a rebirth does not move the boss on.
    if (held.info && !held.info->Scene.empty()) boss.info->Scene = held.info->Scene;
    SaveBoss(store, boss);
    return DevReply::Empty();
}

// "WorldBossHandler.GM_NextBoss": the boss of the next world boss scene, born today.
DevReply GMNextBoss(const DevReader&, DevAccount& account, DevStore& store) {
    const auto held = LoadBoss(store);
    // The boss from Born has no damage rows, so saving it also clears the ranking.
    SaveBoss(store, Born(DevRankedState::GameNow(account), held.info ? held.info->Scene : std::string()));
    return DevReply::Empty();
}

// "WorldBossHandler.GM_SetEndTime": "EndTime" (100 ns ticks since 0001-01-01) and "Scene".
DevReply GMSetEndTime(const DevReader& request, DevAccount& account, DevStore& store) {
    const auto ticks = request.CheckedInt(WorldBossInfo::EndTimeKey, {0, eng::DateTime::MaxValue.ticks});
    // Both values are checked before TodaysBoss runs, since that call may already store a new
    // boss.
    if (!ticks) return ticks.Refusal();
    const auto scene = request.CheckedText(WorldBossInfo::SceneKey, {0, 64});
    if (!scene) return scene.Refusal();
    auto boss = TodaysBoss(store, account);
    boss.info->EndTime = eng::DateTime{*ticks};
    // An empty scene keeps the current one, so the end can be changed alone.
    if (!scene->empty()) boss.info->Scene = *scene;
    SaveBoss(store, boss);
    return DevReply::Empty();
}

// The account's row of the boss, added when it has none.
PlayerWorldBossDamage& RowOf(Boss& boss, const DevAccount& account) {
    // The returned reference points into an object held by a shared pointer, so it survives growth
    // and sorting of the list, but only as long as the Boss does. Name and pictures are taken when
    // the row is added; an existing row is returned unchanged.
    auto row =
        std::find_if(boss.damages.begin(), boss.damages.end(), [&](const auto& r) { return r->AID == account.id; });
    if (row != boss.damages.end()) return **row;
    auto added = std::make_shared<PlayerWorldBossDamage>();
    added->AID = account.id;
    added->Name = account.name;
    added->HeadPic = account.headPic;
    added->HeadFrame = account.headFrame;
    added->BossID = boss.info->_id;
    boss.damages.push_back(added);
    return *added;
}

// "WorldBossHandler.GM_SetPlayerDamage": "Damage" (64-bit), the account's total on today's boss.
DevReply GMSetPlayerDamage(const DevReader& request, DevAccount& account, DevStore& store) {
    const auto damage =
        request.CheckedInt(PlayerWorldBossDamage::DamageKey, {0, std::numeric_limits<std::int64_t>::max()});
    if (!damage) return damage.Refusal();
    auto boss = TodaysBoss(store, account);
    PlayerWorldBossDamage& row = RowOf(boss, account);
    row.Damage = *damage;
    // The total is replaced, but the best fight never falls, and the call counts as one more
    // fight.
    row.MaxDamage = std::max(row.MaxDamage, *damage);
    row.JoinCount += 1;
    Rank(boss);
    SaveBoss(store, boss);
    return DevReply::Empty();
}

} // namespace

bool WorldBossHandler::EndRoomFight(const DevAccount& account, DevStore& store, const std::string& scene,
                                    std::int64_t damage) {
    // May store a newly born boss even when the fight turns out to belong to another scene.
    auto boss = TodaysBoss(store, account);
    // The empty test matters when there are no boss scenes: the boss's scene is then empty and
    // would match an empty argument.
    if (!boss.info || scene.empty() || boss.info->Scene != scene) return false;
    PlayerWorldBossDamage& row = RowOf(boss, account);
    // Saturating: a total never wraps.
    const std::int64_t room = std::numeric_limits<std::int64_t>::max() - row.Damage;
    // A negative damage adds 0. With 10 left below the 64-bit maximum, a fight of 25 adds 10.
    row.Damage += std::min(std::max<std::int64_t>(damage, 0), room);
    row.MaxDamage = std::max(row.MaxDamage, damage);
    row.JoinCount += 1;
    // Must come before the save, so that the stored total, ranks and death flag include this
    // fight.
    Rank(boss);
    SaveBoss(store, boss);
    return true;
}

// These routes change the store's one boss and nothing in the account, so none of them names the
// account lock.
void WorldBossHandler::Register(DevRouteTable& table) {
    table.Add(WorldBossManager::QueryWorldBossDataRoute, WithAccount(&QueryWorldBossData));
    table.Add(WorldBossManager::GMDeleteTodayBossAndDamagesRoute, WithAccount(GmOnly(&GMDeleteTodayBossAndDamages)));
    table.Add(WorldBossManager::GMEndTodayBossRoute, WithAccount(GmOnly(&GMEndTodayBoss)));
    table.Add(WorldBossManager::GMReBornBossRoute, WithAccount(GmOnly(&GMReBornBoss)));
    table.Add(WorldBossManager::GMSetEndTimeRoute, WithAccount(GmOnly(&GMSetEndTime)));
    table.Add(WorldBossManager::GMSetPlayerDamageRoute, WithAccount(GmOnly(&GMSetPlayerDamage)));
    table.Add(WorldBossManager::GMNextBossRoute, WithAccount(GmOnly(&GMNextBoss)));
}

} // namespace devserver
