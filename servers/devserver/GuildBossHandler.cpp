#include "devserver/GuildBossHandler.h"

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/TimeHelper.h"
#include "devserver/DevClock.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "guilds/GuildBossInfo.h"
#include "guilds/GuildBossManager.h"

namespace devserver {

using Game::GuildBossManager;
using nlohmann::ordered_json;

namespace {

constexpr const char* kChain[] = {"Gboss1", "Gboss2", "Gboss3"};

// The guilds of the store in store order (seeded ones first when the guild store is still empty).
std::vector<ordered_json> GuildsOf(const DevStore& store) {
    auto state = ordered_json::parse(store.Guilds(), nullptr, false);
    std::vector<ordered_json> guilds;
    if (state.is_object() && state.contains("Guilds"))
        for (const auto& guild : state["Guilds"])
            guilds.push_back(guild);
    if (guilds.empty()) {
        guilds.push_back({{"_id", "G1"}, {"GuildName", "Lantern Hall"}, {"LeaderName", "Wren"}, {"Icon", "1-1-1"}});
        guilds.push_back({{"_id", "G2"}, {"GuildName", "Iron Circle"}, {"LeaderName", "Brann"}, {"Icon", "1-1-1"}});
    }
    return guilds;
}

int Week() {
    return Game::TimeHelper::GetWeekOfYear(DevClock::UtcNow());
}

// {"Week": n, "Sides": {guild id: the side's record}}; a new week starts every side at the first scene.
ordered_json Races(DevStore& store) {
    auto races = ordered_json::parse(store.GuildBosses(), nullptr, false);
    if (!races.is_object() || races.value("Week", -1) != Week())
        races = {{"Week", Week()}, {"Sides", ordered_json::object()}};
    return races;
}

ordered_json& SideOf(ordered_json& races, const ordered_json& guild) {
    const std::string id = guild.value("_id", "");
    auto& side = races["Sides"][id];
    if (!side.is_object())
        side = {{"_id", "GB-" + id},
                {"Guild", id},
                {"GuildName", guild.value("GuildName", "")},
                {"Leader", guild.value("LeaderName", "")},
                {"Icon", guild.value("Icon", "")},
                {"Scene", kChain[0]},
                {"Damage", 0},
                {"Week", races.value("Week", -1)},
                {"NowScore", 0},
                {"IsOpen", true},
                {"FastestSecond", -1}};
    return side;
}

std::vector<std::string> Chain() {
    return {std::begin(kChain), std::end(kChain)};
}

// The side's score from its scene and damage (the HP of the bosses beaten plus the damage now).
void Score(ordered_json& side) {
    Game::GuildBossInfo info;
    info.Scene = side.value("Scene", "");
    info.Damage = side.value("Damage", std::int64_t{0});
    side["NowScore"] = info.GetNowScore(Chain());
}

const ordered_json* GuildOfAccount(const std::vector<ordered_json>& guilds, const DevAccount& account) {
    for (const auto& guild : guilds)
        if (!account.guild.empty() && guild.value("_id", "") == account.guild) return &guild;
    return nullptr;
}

} // namespace

void GuildBossHandler::Register(DevRouteTable& table) {
    table.Add(GuildBossManager::QueryGuildBossDatasRoute,
              WithAccount([](const DevReader&, DevAccount& account, DevStore& store) {
                  const auto guilds = GuildsOf(store);
                  const ordered_json* own = GuildOfAccount(guilds, account);
                  if (!own) return DevReply::Error(GuildBossManager::NoGuildBossError, "the account is in no guild");
                  auto races = Races(store);
                  ordered_json data = {{"Info", SideOf(races, *own)},
                                       {"Damages", ordered_json::array()},
                                       {"EnemyDamages", ordered_json::array()}};
                  // The rival: the next guild of the store, round.
                  if (guilds.size() > 1) {
                      const auto at = static_cast<std::size_t>(own - guilds.data());
                      data["Enemy"] = SideOf(races, guilds[(at + 1) % guilds.size()]);
                  }
                  store.ChangeGuildBosses() = races.dump();
                  return DevReply::Object({{"Data", data}});
              }));
    table.Add(GuildBossManager::QueryGuildBossRankingRoute,
              WithAccount([](const DevReader& request, DevAccount&, DevStore& store) {
                  const std::string scene = request.Text("Scene");
                  const auto chain = Chain();
                  if (std::find(chain.begin(), chain.end(), scene) == chain.end())
                      return DevReply::Error(GuildBossManager::NoGuildBossError, "no such boss scene");
                  auto races = Races(store);
                  std::vector<ordered_json> sides;
                  for (const auto& guild : GuildsOf(store))
                      sides.push_back(SideOf(races, guild));
                  std::stable_sort(sides.begin(), sides.end(), [](const auto& a, const auto& b) {
                      return a.value("NowScore", 0LL) > b.value("NowScore", 0LL);
                  });
                  ordered_json rows = ordered_json::array();
                  int rank = 0;
                  for (const auto& side : sides)
                      rows.push_back({{"_id", side.value("Guild", "")},
                                      {"Rank", ++rank},
                                      {"Icon", side.value("Icon", "")},
                                      {"Name", side.value("GuildName", "")},
                                      {"Value", side.value("NowScore", 0LL)}});
                  return DevReply::Object({{"Guilds", rows}});
              }));
    table.Add(GuildBossManager::GMGuildBossDamageRoute,
              WithAccount(GmOnly([](const DevReader& request, DevAccount& account, DevStore& store) {
                  const auto guilds = GuildsOf(store);
                  const ordered_json* own = GuildOfAccount(guilds, account);
                  if (!own) return DevReply::Error(GuildBossManager::NoGuildBossError, "the account is in no guild");
                  auto races = Races(store);
                  auto& side = SideOf(races, *own);
                  if (request.Text("Scene") != side.value("Scene", ""))
                      return DevReply::Error(GuildBossManager::NoGuildBossError, "the guild fights another boss");
                  side["Damage"] = side.value("Damage", 0LL) + request.Int("Damage", 0, {0, 1'000'000'000});
                  Score(side);
                  const auto record = side;
                  store.ChangeGuildBosses() = races.dump();
                  return DevReply::Object(record);
              })));
    table.Add(GuildBossManager::GMChangeGuildBossToNextWeekRoute,
              WithAccount(GmOnly([](const DevReader&, DevAccount&, DevStore& store) {
                  store.ChangeGuildBosses().clear();
                  return DevReply::Empty();
              })));
    table.Add(GuildBossManager::GMSetGildBPointRoute,
              WithAccount(GmOnly([](const DevReader&, DevAccount&, DevStore&) { return DevReply::Empty(); })));
    table.Add(GuildBossManager::GMSetEndTimeRoute,
              WithAccount(GmOnly([](const DevReader&, DevAccount&, DevStore&) { return DevReply::Empty(); })));
}

} // namespace devserver
