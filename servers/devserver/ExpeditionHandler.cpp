/*
 * Serves the day's expedition run, kept per account under one mode name, and settles the ends of
 * expedition fights. The handlers take the run from LoadRun, which starts a new one when the day
 * has changed, work on that copy and store it with SaveRun. For a stage end the order is StageOf,
 * CheckStageEnd, then ApplyStageEnd, since the last does not compare the stage again. The opposing
 * teams are not stored but computed from day and stage on each reply.
 */
#include "devserver/ExpeditionHandler.h"

#include <algorithm>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "challenges/ExpeditionManager.h"
#include "challenges/data/ExpeditionData.h"
#include "core/TimeHelper.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevRankedState.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "net/json/JsonSerializer.h"

namespace devserver {

using Game::ExpeditionInfo;
using Game::ExpeditionManager;
using nlohmann::ordered_json;

namespace {

constexpr const char* kMode = "Expedition";
constexpr const char* kCharacters[] = {"1001", "1002", "1003", "1004"};

// The run, started over when it belongs to another game-clock day.
ExpeditionInfo LoadRun(const DevStore& store, const DevAccount& account) {
    ExpeditionInfo info;
    const auto held = DevRankedState::Load(store, account, kMode);
    // With nothing held, or held text that does not deserialize, info stays a default run and goes
    // through the same day test as a stored one.
    if (!held.empty()) {
        if (const auto read = Game::JsonSerializer::DeserializeFromString<ExpeditionInfo>(held.dump())) info = *read;
    }
    const std::string today = Game::TimeHelper::GetDayString(DevRankedState::GameNow(account));
    // The reset touches only this copy; it lasts once a caller passes the run to SaveRun.
    if (!info.Day || *info.Day != today) info.DayReset(today);
    return info;
}

void SaveRun(DevStore& store, const DevAccount& account, const ExpeditionInfo& info) {
    DevRankedState::Save(store, account, kMode, Game::JsonSerializer::SerializeToJson(info));
}

// Stage i's stored team: stronger with every stage.
ordered_json Team(const std::string& day, int stage) {
    // Day and stage alone decide the ids and numbers, so repeated queries within a day show the
    // same teams. Stage 14 gives "Team 15" at level 24 with a fight value of 1000 + 250 * 14 =
    // 4500.
    const std::string id = "expedition-" + day + "-" + std::to_string(stage);
    ordered_json roles = ordered_json::object();
    for (const char* character : kCharacters)
        roles[character] = {{"_id", id + "-" + character}, {"StaticID", character}, {"Level", 10 + stage}};
    return {{"Info",
             {{"_id", id},
              {"Name", "Team " + std::to_string(stage + 1)},
              {"Level", 10 + stage},
              {"FightValue", 1000 + 250 * stage},
              {"HeadPic", "1"},
              {"GName", ""}}},
            {"RoleMap", roles}};
}

DevReply RunReply(const ExpeditionInfo& info) {
    // info.Day must be set here, so pass a run that came through LoadRun.
    ordered_json teams = ordered_json::array();
    for (int stage = 0; stage < ExpeditionHandler::TeamsADay; ++stage)
        teams.push_back(Team(*info.Day, stage));
    return DevReply::Object({{"Info", Game::JsonSerializer::SerializeToJson(info)}, {"Enemys", {{"Enemys", teams}}}});
}

// "ExpeditionHandler.QueryData".
DevReply QueryData(const DevReader&, DevAccount& account, DevStore& store) {
    const auto info = LoadRun(store, account);
    // Saved although the query itself changes nothing, so that a run just started for a new day is
    // kept.
    SaveRun(store, account, info);
    return RunReply(info);
}

// "ExpeditionHandler.GMSetLevel": "Level" 0 to 15; the stage starts unhurt.
DevReply GMSetLevel(const DevReader& request, DevAccount& account, DevStore& store) {
    // One past MaxLevel is accepted and stands for a finished run: no stage index equals it for a
    // fight in CheckStageEnd, while every stage lies below it for a sweep.
    const auto level = request.CheckedInt(ExpeditionInfo::LevelKey, {0, ExpeditionInfo::MaxLevel + 1});
    if (!level) return level.Refusal();
    auto info = LoadRun(store, account);
    info.Level = static_cast<int>(*level);
    info.EnemyHpMap.clear();
    SaveRun(store, account, info);
    return DevReply::Empty();
}

// "ExpeditionHandler.GMReStartLevel": the current stage's opponents unhurt again.
DevReply GMReStartLevel(const DevReader&, DevAccount& account, DevStore& store) {
    auto info = LoadRun(store, account);
    info.EnemyHpMap.clear();
    SaveRun(store, account, info);
    return RunReply(info);
}

// "ExpeditionHandler.GMEndLevel": the current stage won, the run on the next (none past the last).
DevReply GMEndLevel(const DevReader&, DevAccount& account, DevStore& store) {
    auto info = LoadRun(store, account);
    // A finished run is left as it is, so repeated calls do not push the level further.
    if (info.Level <= ExpeditionInfo::MaxLevel) info.SetToNextLevel();
    SaveRun(store, account, info);
    return RunReply(info);
}

// A damage map of the end request, bounded: unreadable entries are left out.
std::map<std::string, int> ReadDamageMap(const ordered_json& map) {
    std::map<std::string, int> out;
    if (!map.is_object()) return out;
    for (const auto& [id, rate] : map.items()) {
        // The cap counts entries kept, not entries read, so skipped ids use up none of it.
        if (static_cast<int>(out.size()) >= ExpeditionHandler::MaxMapEntries) break;
        if (id.empty() || id.size() > 32) continue;
        // Rates out of range are pulled to the nearest end, not dropped: with a base of 100, 250
        // is kept as 100 and -5 as 0.
        out[id] = std::clamp(DevReader::IntOf(rate, 0), 0, ExpeditionInfo::DamageBase);
    }
    return out;
}

} // namespace

std::optional<int> ExpeditionHandler::StageOf(const std::string& sceneId) {
    const auto& ids = ExpeditionInfo::StageSceneIDs;
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (sceneId == ids[i]) return static_cast<int>(i);
    return std::nullopt;
}

std::optional<DevReply> ExpeditionHandler::CheckStageEnd(const DevReader&, const DevAccount& account,
                                                         const DevStore& store, int stage, bool mopUp) {
    const auto info = LoadRun(store, account);
    // With the run on level 3, a fight passes for stage 3 alone and a sweep for stages 0 to 2.
    if (mopUp ? stage >= info.Level : stage != info.Level) return DevReply::Error("StageError", "Stage no open");
    return std::nullopt;
}

void ExpeditionHandler::ApplyStageEnd(const DevReader& request, const DevAccount& account, DevStore& store,
                                      bool mopUp) {
    // Returning before the load means that a sweep stores nothing, not even a new day's reset.
    if (mopUp) return;
    auto info = LoadRun(store, account);
    const ordered_json& body = request.Json();
    const auto sent = body.is_object() ? body.find("Expedition") : body.end();
    // Each map sent replaces the stored one as a whole; a map missing from the request leaves the
    // stored one standing.
    if (sent != body.end() && sent->is_object()) {
        if (const auto players = sent->find("PlayerHpMap"); players != sent->end())
            info.PlayerHpMap = ReadDamageMap(*players);
        if (const auto enemies = sent->find("EnemyHpMap"); enemies != sent->end())
            info.EnemyHpMap = ReadDamageMap(*enemies);
    }
    // This comes after the maps are taken over, because moving on forgets the opponents' damage
    // and a later assignment would bring it back on the next stage. A request without "GetReward"
    // counts as rewarded; a value other than 1 keeps the stage and its damage.
    if (request.Int("GetReward", 1) == 1 && info.Level <= ExpeditionInfo::MaxLevel) info.SetToNextLevel();
    SaveRun(store, account, info);
}

void ExpeditionHandler::Register(DevRouteTable& table) {
    table.Add(ExpeditionManager::QueryDataRoute, WithAccount(&QueryData));
    table.Add(ExpeditionManager::GMSetLevelRoute, WithAccount(GmOnly(&GMSetLevel)));
    table.Add(ExpeditionManager::GMReStartLevelRoute, WithAccount(GmOnly(&GMReStartLevel)));
    table.Add(ExpeditionManager::GMEndGameRoute, WithAccount(GmOnly(&GMEndLevel)));
}

} // namespace devserver
