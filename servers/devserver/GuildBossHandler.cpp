/*
 * Runs a weekly race in which guilds wear down a chain of bosses, kept in the store as one JSON
 * text with a side per guild and damage rows per account. Requests load that text through Races,
 * take a typed side from SideOf, and write it back with Put and then Save; a side left out of Put
 * is forgotten. Damage from room fights and from the GM route meets in AddDamage, which moves a
 * side along the chain and works out its score anew. The race query also pairs the guild with its
 * neighbour in the store's order.
 */
#include "devserver/GuildBossHandler.h"

#include <limits>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "activities/data/ActivityStaticData.h"
#include "core/TimeHelper.h"
#include "devserver/DevClock.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "devserver/GuildHandler.h"
#include "guilds/GuildBossManager.h"
#include "guilds/data/GuildBossContainer.h"
#include "guilds/data/GuildBossInfo.h"
#include "guilds/data/GuildData.h"
#include "guilds/data/PVEBossInfo.h"
#include "net/json/JsonSerializer.h"
#include "progression/data/SceneStaticData.h"

namespace devserver {

using Game::GuildBossInfo;
using Game::GuildBossManager;
using Game::JsonSerializer;
using nlohmann::ordered_json;

namespace {

// The chain when the tables hold no guild boss activity.
constexpr const char* kChain[] = {"Gboss1", "Gboss2", "Gboss3"};

// The scenes of the guild boss activity in fighting order, every switch off.
std::vector<std::string> Chain() {
    std::vector<std::string> chain;
    if (const auto activity = Game::ActivityStaticData::GuildBossActivityStaticData())
        for (const auto& scene : activity->GetActivityScenes(""))
            chain.push_back(scene->ID);
    // Keeps the chain from being empty, which SideOf relies on when it takes the first scene.
    if (chain.empty()) chain.assign(std::begin(kChain), std::end(kChain));
    return chain;
}

std::vector<ordered_json> GuildsOf(const DevStore& store) {
    const auto state = GuildHandler::LoadGuilds(store);
    // Copies the guilds into a vector in the store's order. The race query needs both: the order
    // picks the rival, and the contiguous storage lets it work out an index from a pointer.
    return {state["Guilds"].begin(), state["Guilds"].end()};
}

// Uses the server's clock, so the race changes week for the whole server at once, whatever an
// account's game time is.
int Week() {
    return Game::TimeHelper::GetWeekOfYear(DevClock::UtcNow());
}

// {"Week": n, "Sides": {guild id: the side's boss record}}; a new week starts every side at the first scene.
ordered_json Races(const DevStore& store) {
    auto races = ordered_json::parse(store.GuildBosses(), nullptr, false);
    // The new object has no Damages key, so the players' damage rows end with the old week along
    // with the sides.
    if (!races.is_object() || races.value("Week", -1) != Week())
        races = {{"Week", Week()}, {"Sides", ordered_json::object()}};
    return races;
}

void Save(DevStore& store, const ordered_json& races) {
    store.ChangeGuildBosses() = races.dump();
}

// The guild's side of the race; a side new this week fights the first boss from now.
std::shared_ptr<GuildBossInfo> SideOf(const ordered_json& races, const ordered_json& guild) {
    const std::string id = guild.value("_id", "");
    const auto sides = races.find("Sides");
    // A side that cannot be read back is treated like a new one.
    if (sides != races.end() && sides->contains(id))
        if (auto side = JsonSerializer::Deserialize<GuildBossInfo>((*sides)[id])) return side;
    auto side = std::make_shared<GuildBossInfo>();
    side->_id = "GB-" + id;
    side->Guild = id;
    side->GuildName = guild.value("GuildName", "");
    side->Leader = guild.value("LeaderName", "");
    side->Icon = guild.value("Icon", "");
    side->Scene = Chain().front();
    side->Week = races.value("Week", -1);
    // Fighting time is measured from here. A new side is not stored by this function, so without a
    // Put and Save the next request would start it again at a later time.
    side->StartTime = DevClock::UtcNow();
    side->IsOpen = true;
    return side;
}

// Changes only the JSON in memory; Save has to follow.
void Put(ordered_json& races, const GuildBossInfo& side) {
    races["Sides"][side.Guild] = JsonSerializer::SerializeToJson(side);
}

// The guild's players' damage rows of the week's race ("Damages": {guild id: {account id: damage}}), highest
// first.
std::vector<std::shared_ptr<Game::PlayerPVEBossDamage>> DamageRows(const ordered_json& races,
                                                                   const GuildBossInfo& side) {
    std::vector<std::shared_ptr<Game::PlayerPVEBossDamage>> rows;
    const auto damages = races.find("Damages");
    // Until a room fight has been recorded for the guild there is nothing to list, and the result
    // is empty.
    if (damages == races.end() || !damages->is_object() || !damages->contains(side.Guild)) return rows;
    for (const auto& [aid, damage] : (*damages)[side.Guild].items()) {
        if (!damage.is_number_integer()) continue;
        auto row = std::make_shared<Game::PlayerPVEBossDamage>();
        row->_id = aid;
        row->AID = aid;
        // Rows are kept per account and not per boss, so the scene is the side's current one even
        // when part of the damage went to earlier bosses.
        row->GBossID = side.Scene;
        row->Damage = damage.get<std::int64_t>();
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Damage > b->Damage; });
    return rows;
}

// Adds damage to the side's boss. A beaten boss hands over to the next of the chain (from now, no damage); the
// last one stays beaten at its HP, closed, with its fighting time as the fastest.
void AddDamage(GuildBossInfo& side, std::int64_t damage) {
    // Read once, so the end of one fight and the start of the next are judged by the same moment.
    const auto now = DevClock::UtcNow();
    side.Damage += damage;
    if (side.Damage >= side.BossMaxHP()) {
        if (const auto next = side.GetNextLevelSceneStaticData("")) {
            side.Scene = next->ID;
            // Damage beyond the beaten boss's HP is not carried over. With 1000 HP and 900 already
            // dealt, a hit of 300 brings 1200, and the next boss starts at 0 and not at 200.
            side.Damage = 0;
            side.StartTime = now;
        } else {
            // Without a next scene the surplus is cut off instead: the 1200 of 1000 HP becomes
            // 1000.
            side.Damage = side.BossMaxHP();
            side.IsOpen = false;
            // The cast drops fractions, so the lower bound of 1 makes a fight of under a second
            // count as one second.
            side.FastestSecond = std::max(1, static_cast<int>((now - side.StartTime).TotalSeconds()));
        }
    }
    // Comes last, after the scene, damage and open state have settled. The ranking reads this
    // stored value and does not work it out itself.
    side.NowScore = side.GetNowScore("");
}

// The result points into the caller's vector, which must outlive it. An account without a guild
// finds nothing, even if a guild record lacks its id.
const ordered_json* GuildOfAccount(const std::vector<ordered_json>& guilds, const DevAccount& account) {
    for (const auto& guild : guilds)
        if (!account.guild.empty() && guild.value("_id", "") == account.guild) return &guild;
    return nullptr;
}

DevReply NoGuild() {
    return DevReply::Error(GuildBossManager::NoGuildBossError, "the account is in no guild");
}

// Changes the account's guild's side when the request's scene is its current boss, stores the race and answers
// what the change gives.
template <class Change>
DevReply ChangeOwnBoss(const DevReader& request, const DevAccount& account, DevStore& store, Change change) {
    const auto guilds = GuildsOf(store);
    const ordered_json* own = GuildOfAccount(guilds, account);
    if (!own) return NoGuild();
    auto races = Races(store);
    const auto side = SideOf(races, *own);
    // A request that names a boss already beaten is refused here, so it cannot change the one that
    // came after it.
    if (request.Text(GuildBossInfo::SceneKey) != side->Scene)
        return DevReply::Error(GuildBossManager::NoGuildBossError, "the guild fights another boss");
    // The change works on a typed copy, so Put and Save must come after it. The refusals above
    // return before anything is stored.
    DevReply reply = change(*side);
    Put(races, *side);
    Save(store, races);
    return reply;
}

} // namespace

bool GuildBossHandler::EndRoomFight(const DevAccount& account, DevStore& store, const std::string& scene,
                                    std::int64_t damage) {
    const auto guilds = GuildsOf(store);
    const ordered_json* own = GuildOfAccount(guilds, account);
    if (!own || scene.empty()) return false;
    auto races = Races(store);
    const auto side = SideOf(races, *own);
    // A fight that began against an earlier boss, or ended after the last one fell, is not
    // counted.
    if (side->Scene != scene || !side->IsOpen) return false;
    // Negative damage counts as 0; the call still stores the race and returns true.
    const std::int64_t dealt = std::max<std::int64_t>(damage, 0);
    AddDamage(*side, dealt);
    Put(races, *side);
    // Indexing creates the missing levels on a first fight, and the new row is null, so the sum
    // below starts from 0. The row takes the full damage dealt, including what AddDamage cut off
    // at the boss's HP.
    auto& row = races["Damages"][side->Guild][account.id];
    const std::int64_t before = row.is_number_integer() ? row.get<std::int64_t>() : 0;
    // Adds no more than the room left, so the sum stops at the largest 64-bit value and does not
    // overflow. With 5 left and 20 dealt, 5 is added.
    row = before + std::min(dealt, std::numeric_limits<std::int64_t>::max() - before);
    Save(store, races);
    return true;
}

void GuildBossHandler::Register(DevRouteTable& table) {
    table.Add(GuildBossManager::QueryGuildBossDatasRoute,
              WithAccount([](const DevReader&, DevAccount& account, DevStore& store) {
                  const auto guilds = GuildsOf(store);
                  const ordered_json* own = GuildOfAccount(guilds, account);
                  if (!own) return NoGuild();
                  auto races = Races(store);
                  Game::GuildBossContainer container;
                  container.Data = std::make_shared<Game::GuildBossData>(SideOf(races, *own));
                  // Puts the side back although this is a query: one made just now must keep its
                  // start time.
                  Put(races, *container.Data->Info);
                  container.Data->Damages = DamageRows(races, *container.Data->Info);
                  // The rival: the next guild of the store, round.
                  if (guilds.size() > 1) {
                      // own points into guilds, so the difference of the pointers is the guild's
                      // index.
                      const auto at = static_cast<std::size_t>(own - guilds.data());
                      // The remainder leads from the last guild back to the first: of 3 guilds,
                      // index 2 gives (2 + 1) % 3 = 0. The pairing need not be mutual, as the
                      // first guild faces the second and the second faces the third.
                      container.Data->Enemy = SideOf(races, guilds[(at + 1) % guilds.size()]);
                      Put(races, *container.Data->Enemy);
                      container.Data->EnemyDamages = DamageRows(races, *container.Data->Enemy);
                  }
                  Save(store, races);
                  return DevReply::Object(JsonSerializer::SerializeToJson(container));
              }));
    table.Add(GuildBossManager::QueryGuildBossRankingRoute,
              WithAccount([](const DevReader& request, DevAccount&, DevStore& store) {
                  const std::string scene = request.Text("Scene");
                  const auto chain = Chain();
                  if (std::find(chain.begin(), chain.end(), scene) == chain.end())
                      return DevReply::Error(GuildBossManager::NoGuildBossError, "no such boss scene");
                  // The race is only read here. A guild without a side gets one for this answer,
                  // and nothing is saved.
                  const auto races = Races(store);
                  std::vector<std::shared_ptr<GuildBossInfo>> sides;
                  for (const auto& guild : GuildsOf(store))
                      sides.push_back(SideOf(races, guild));
                  // Sides with equal scores keep the store's order and still get ranks of their
                  // own: scores 70, 50, 50 become ranks 1, 2, 3.
                  std::stable_sort(sides.begin(), sides.end(),
                                   [](const auto& a, const auto& b) { return a->NowScore > b->NowScore; });
                  ordered_json rows = ordered_json::array();
                  int rank = 0;
                  for (const auto& side : sides)
                      rows.push_back({{"_id", side->Guild},
                                      {"Rank", ++rank},
                                      {"Icon", side->Icon},
                                      {"Name", side->GuildName},
                                      {"Value", side->NowScore}});
                  return DevReply::Object({{"Guilds", rows}});
              }));
    table.Add(GuildBossManager::GMGuildBossDamageRoute,
              WithAccount(GmOnly([](const DevReader& request, DevAccount& account, DevStore& store) {
                  return ChangeOwnBoss(request, account, store, [&](GuildBossInfo& side) {
                      // The answer is made after the damage, so it shows the next boss when this
                      // one has fallen.
                      AddDamage(side, request.Int(GuildBossInfo::DamageKey, 0, {0, 1'000'000'000}));
                      return DevReply::Object(JsonSerializer::SerializeToJson(side));
                  });
              })));
    table.Add(GuildBossManager::GMChangeGuildBossToNextWeekRoute,
              WithAccount(GmOnly([](const DevReader&, DevAccount&, DevStore& store) {
                  // Cleared text does not parse to an object, so the next call of Races starts an
                  // empty race. The week number itself does not move on; it still comes from the
                  // clock.
                  store.ChangeGuildBosses().clear();
                  return DevReply::Empty();
              })));
    // The guild's boss points, as the guild record shows them.
    table.Add(GuildBossManager::GMSetGildBPointRoute,
              WithAccount(GmOnly([](const DevReader& request, DevAccount& account, DevStore& store) {
                  const auto points = request.CheckedInt(Game::GuildData::GuildBossPointKey, {0, 2'000'000'000});
                  if (!points) return points.Refusal();
                  auto state = GuildHandler::LoadGuilds(store);
                  // Walks the guilds by reference, so the new points land in the state that is
                  // saved.
                  for (auto& guild : state["Guilds"]) {
                      // An account outside a guild skips them all and ends at the refusal below
                      // the loop.
                      if (account.guild.empty() || guild.value("_id", "") != account.guild) continue;
                      guild[Game::GuildData::GuildBossPointKey] = *points;
                      GuildHandler::SaveGuilds(store, state);
                      return DevReply::Empty();
                  }
                  return NoGuild();
              })));
    // The end time of the guild's current boss (the scene named must be it).
    table.Add(GuildBossManager::GMSetEndTimeRoute,
              WithAccount(GmOnly([](const DevReader& request, DevAccount& account, DevStore& store) {
                  // The upper bound keeps the ticks within what a DateTime can hold.
                  const auto ticks = request.CheckedInt(GuildBossInfo::EndTimeKey, {0, eng::DateTime::MaxTicks});
                  if (!ticks) return ticks.Refusal();
                  return ChangeOwnBoss(request, account, store, [&](GuildBossInfo& side) {
                      // The ticks are read as UTC, the clock StartTime is set from.
                      side.EndTime = eng::DateTime{*ticks, eng::DateTime::Kind::Utc};
                      return DevReply::Empty();
                  });
              })));
}

} // namespace devserver
