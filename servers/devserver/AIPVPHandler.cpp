/*
 * Answers the ladder routes: listing and resetting a set of opponents, saving an order, fighting,
 * paying rewards and reading past fights. All state is JSON text in the account's aipvp member,
 * under three keys that are loaded and saved separately. Opponents are not stored, only their ids,
 * from which ReadOpponent rebuilds strength, team and order each time. A handler that changes the
 * ladder loads the record with LoadRank, edits that copy and writes it back with SaveAIPVP. Fights
 * take their random numbers from the store's shared draws.
 */
#include "devserver/AIPVPHandler.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "challenges/AIPVPManager.h"
#include "challenges/AIPVPRecordContainer.h"
#include "challenges/data/AIPVPEnemyInfo.h"
#include "challenges/data/AIPVPOrder.h"
#include "challenges/data/AIPVPRankData.h"
#include "character/data/CharacterStaticData.h"
#include "core/TimeHelper.h"
#include "devserver/DevClock.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevInventory.h"
#include "devserver/DevPet.h"
#include "devserver/DevReader.h"
#include "devserver/DevRole.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "engine/base/Random.h"
#include "items/data/ItemStaticData.h"
#include "net/json/JsonSerializer.h"

namespace devserver {

using Game::AIPVPManager;
using Game::AIPVPOrder;
using Game::AIPVPRankData;
using nlohmann::ordered_json;

namespace {

// The stored opponents: their names, and the characters of their teams (every other one fields a fourth role).
constexpr const char* kNames[AIPVPHandler::SetSize] = {"Ash",   "Birch", "Cedar", "Elm", "Dune",
                                                       "Flint", "Glen",  "Hawk",  "Iris"};
constexpr const char* kCharacters[] = {"1001", "1002", "1003", "1004"};
// Also the divisor in RankOf, so one win moves the rank by one place.
constexpr int kWinScore = 10;
constexpr int kLoseScore = 5;
constexpr int kWinMoney = 200;
constexpr int kLoseMoney = 50;

// ---- the stored state (DevAccount::aipvp: "Rank", "Order" and "Records") ----

constexpr const char* kRankKey = "Rank";
constexpr const char* kOrderKey = "Order";
constexpr const char* kRecordsKey = "Records";

// Parsing runs without exceptions: text that is empty or not JSON gives a discarded value, which
// is no object, so the caller gets an empty state instead of an error.
ordered_json AIPVPStateOf(const DevAccount& account) {
    auto state = ordered_json::parse(account.aipvp, nullptr, false);
    return state.is_object() ? state : ordered_json::object();
}

// Tells a value that was never saved from one saved empty, which LoadAIPVP alone cannot do.
bool Has(const DevAccount& account, const char* key) {
    return AIPVPStateOf(account).contains(key);
}

// The member is turned back into text for the serializer. A missing key and a value that does not
// deserialize both give a default T.
template <class T> T LoadAIPVP(const DevAccount& account, const char* key) {
    const auto state = AIPVPStateOf(account);
    if (!state.contains(key)) return T{};
    const auto value = Game::JsonSerializer::DeserializeFromString<T>(state[key].dump());
    return value ? *value : T{};
}

// Reads the state again before writing, so the other two keys keep their latest values and several
// saves in one request do not undo each other.
template <class T> void SaveAIPVP(DevAccount& account, const char* key, const T& value) {
    auto state = AIPVPStateOf(account);
    state[key] = Game::JsonSerializer::SerializeToJson(value);
    account.aipvp = state.dump();
}

eng::DateTime Now() {
    return DevClock::UtcNow();
}

// ---- the opponents: all of an opponent follows from its id "aipvp-<set strength>-<set tag>-<slot>" ----

struct Opponent {
    std::string id;
    int slot = 0;
    int fightValue = 0;
    std::vector<std::string> characters;
    AIPVPOrder order;
};

// ReadOpponent parses this form and compares against it, so both must change together. Ids in it
// are also stored in the accounts. Strength 2000, tag 41 and slot 3 give "aipvp-2000-41-3".
std::string OpponentId(int setStrength, int setTag, int slot) {
    return "aipvp-" + std::to_string(setStrength) + "-" + std::to_string(setTag) + "-" + std::to_string(slot);
}

std::optional<Opponent> ReadOpponent(const std::string& id) {
    int strength = 0, tag = 0, slot = -1;
    if (std::sscanf(id.c_str(), "aipvp-%d-%d-%d", &strength, &tag, &slot) != 3) return std::nullopt;
    // The slot must be in range because it indexes kNames. Building the id again and comparing
    // refuses what sscanf lets through, such as trailing text or the leading zero in
    // "aipvp-2000-41-03".
    if (slot < 0 || slot >= AIPVPHandler::SetSize || OpponentId(strength, tag, slot) != id) return std::nullopt;
    Opponent opponent;
    opponent.id = id;
    opponent.slot = slot;
    // Slots 3 and 4 are equally strong (the page lists them by name).
    const int step = slot <= 3 ? slot : slot - 1;
    // With strength 2000, slot 0 has 1840, slots 3 and 4 both have 1960, slot 5 has 2000 and slot
    // 8 has 2120.
    opponent.fightValue = strength - 160 + 40 * step;
    // Even slots field four characters and odd slots three, taken from the front of kCharacters.
    const std::size_t count = slot % 2 == 0 ? 4 : 3;
    opponent.characters.assign(kCharacters, kCharacters + count);
    // The order holds positions in the characters list, so it is built with the same count.
    opponent.order = AIPVPOrder(static_cast<int>(count));
    // Every third opponent fields its team the other way round.
    if (slot % 3 == 0) std::reverse(opponent.order.Order.begin(), opponent.order.Order.end());
    return opponent;
}

ordered_json InfoJson(const Opponent& opponent) {
    return {{"_id", opponent.id},
            {"Name", kNames[opponent.slot]},
            {"Level", 10 + opponent.slot},
            {"FightValue", opponent.fightValue},
            {"HeadPic", "1"},
            {"GName", ""}};
}

// RoleMap is keyed by character, while each role's own id gets the opponent's id in front, as in
// "aipvp-2000-41-3-1001", so that two opponents with the same character do not share a role id.
ordered_json AccountJson(const Opponent& opponent) {
    ordered_json roles = ordered_json::object();
    for (const auto& character : opponent.characters)
        roles[character] = {{"_id", opponent.id + "-" + character}, {"StaticID", character}, {"Level", 10}};
    return {{"Info", InfoJson(opponent)}, {"RoleMap", roles}};
}

void NewSet(AIPVPRankData& rank) {
    rank.ResetEnemy();
    // Whole seconds of the last reset, modulo 997: second 1000 gives tag 3. Resets at different
    // seconds thus usually give different ids even at the same strength.
    const int tag = static_cast<int>(rank.LastResetTime.ticks / eng::TimeSpan::TicksPerSecond % 997);
    for (int slot = 0; slot < AIPVPHandler::SetSize; ++slot)
        rank.Enemys.push_back(OpponentId(rank.NowFightValue, tag, slot));
}

// The account's ladder record, made (or moved to a new week) as needed, with a set to fight.
AIPVPRankData LoadRank(const DevAccount& account) {
    // The account is const here, so a new week or a new set lasts only if the caller saves the
    // record it gets.
    auto rank = LoadAIPVP<AIPVPRankData>(account, kRankKey);
    const int week = Game::TimeHelper::GetWeekOfYear(Now());
    if (rank.Week != week) rank.Reset();
    // Set after Reset, so the next load in the same week finds a matching number and keeps the
    // score.
    rank.Week = week;
    // Both lists must be empty. Once every opponent is beaten, Breaks still holds them and no new
    // set is handed out by loading alone.
    if (rank.Enemys.empty() && rank.Breaks.empty()) NewSet(rank);
    return rank;
}

// Takes the record by value: the account's name, level and id are filled in for the reply and do
// not reach the stored record.
ordered_json RankJson(const DevAccount& account, AIPVPRankData rank) {
    rank.AID = account.id;
    rank.Name = account.name;
    rank.Level = account.level;
    rank.FightValue = rank.NowFightValue;
    return Game::JsonSerializer::SerializeToJson(rank);
}

// A score of 0 means no rank. Otherwise 10 points give rank 499 and 20 give 498; from 4990 points
// on the rank stays at 1.
int RankOf(const AIPVPRankData& rank) {
    return rank.Score > 0 ? std::max(1, 500 - rank.Score / kWinScore) : 0;
}

ordered_json EnemyInfoJson(const AIPVPRankData& rank) {
    ordered_json enemys = ordered_json::array(), breaks = ordered_json::array();
    // An id that ReadOpponent refuses is skipped, so the reply can list fewer opponents than the
    // record holds.
    for (const auto& id : rank.Enemys)
        if (const auto opponent = ReadOpponent(id)) enemys.push_back(InfoJson(*opponent));
    for (const auto& id : rank.Breaks)
        if (const auto opponent = ReadOpponent(id)) breaks.push_back(InfoJson(*opponent));
    return {{"NowFightValue", rank.NowFightValue},
            {"Score", rank.Score},
            {"Reward", rank.Reward},
            {"Rank", RankOf(rank)},
            {"Enemys", enemys},
            {"Breaks", breaks}};
}

// The player's roles in the client's order of its role map (by role id).
std::vector<std::string> PlayerRoles(const DevAccount& account) {
    // Orders refer to roles by position in this list, so sorting and removing duplicates must be
    // the same wherever an order is read or used. Roles "1003", "1001", "1003" become "1001",
    // "1003", and position 0 is "1001".
    std::vector<std::string> roles = account.roles;
    std::sort(roles.begin(), roles.end());
    roles.erase(std::unique(roles.begin(), roles.end()), roles.end());
    return roles;
}

// The characters an order fields: each distinct entry that names a role of the list, in order.
std::vector<std::string> Fielded(const AIPVPOrder& order, const std::vector<std::string>& roles) {
    // With three roles, the order 2, 0, 2, 5 fields the third and then the first: the repeated 2
    // and the 5 beyond the list are passed over.
    std::vector<std::string> fielded;
    std::vector<int> seen;
    for (int entry : order.Order) {
        if (entry < 0 || entry >= static_cast<int>(roles.size())) continue;
        if (std::find(seen.begin(), seen.end(), entry) != seen.end()) continue;
        seen.push_back(entry);
        fielded.push_back(roles[static_cast<std::size_t>(entry)]);
    }
    return fielded;
}

std::string NormalSkillOf(const std::string& character, eng::Random& draws) {
    const auto row = Game::CharacterStaticData::GetStaticData(character);
    // A character without a row or without normal skills gives an empty skill name and uses up no
    // draw.
    if (!row || row->NormalSkillList().empty()) return "";
    const auto& skills = row->NormalSkillList();
    return skills[static_cast<std::size_t>(draws.Range(0, static_cast<int>(skills.size())))];
}

ordered_json Hits(const std::string& character, int count, eng::Random& draws) {
    ordered_json hits = ordered_json::array();
    for (int k = 0; k < count; ++k) {
        const bool critical = draws.Value() < 0.25f;
        // A critical hit does half as much again, rounded down: 101 becomes 151. Otherwise the
        // factor 2 / 2 leaves the number as it is. The draws go critical, damage, skill; another
        // order would change the fights a given seed produces.
        const int damage = draws.RangeInclusive(100, 400) * (critical ? 3 : 2) / 2;
        hits.push_back({{"Skill", NormalSkillOf(character, draws)}, {"Damage", damage}, {"IsCritical", critical}});
    }
    return hits;
}

// An order as its reply sends it: an empty list is sent as one, not left out (which would read as the default
// order).
ordered_json OrderJson(const AIPVPOrder& order) {
    return {{Game::AIPVPOrder::OrderKey, order.Order}};
}

// ---- the routes ----

// "AIPVPHandler.QueryEnemys": the ladder state; a player without a set gets a new one.
DevReply QueryEnemys(const DevReader&, DevAccount& account, DevStore&) {
    const auto rank = LoadRank(account);
    // Saved even though this is a query, because LoadRank may just have moved the record to a new
    // week or made a set that AIPVPFight must find again.
    SaveAIPVP(account, kRankKey, rank);
    return DevReply::Object(EnemyInfoJson(rank));
}

// "AIPVPHandler.ResetEnemys": a new set of the same strength, at most once per cool-down.
DevReply ResetEnemys(const DevReader&, DevAccount& account, DevStore&) {
    auto rank = LoadRank(account);
    const eng::DateTime now = Now();
    // Zero ticks mean that no reset has happened yet, so the first one is not held back by the
    // cool-down.
    if (rank.LastResetTime.ticks != 0 &&
        now.ticks - rank.LastResetTime.ticks < AIPVPHandler::ResetCoolDownSeconds * eng::TimeSpan::TicksPerSecond)
        return DevReply::Error(AIPVPManager::ResetNoFastError, "the set was reset less than an hour ago");
    // Must come before NewSet, which derives the new ids' tag from this time.
    rank.LastResetTime = now;
    NewSet(rank);
    SaveAIPVP(account, kRankKey, rank);
    return DevReply::Object(EnemyInfoJson(rank));
}

// "AIPVPHandler.GetOrder": the saved order; before one is saved, every owned role in role order.
DevReply GetOrder(const DevReader&, DevAccount& account, DevStore&) {
    // Asks for the key first, so a player who saved an empty order gets that back and not the
    // default one.
    const AIPVPOrder order = Has(account, kOrderKey) ? LoadAIPVP<AIPVPOrder>(account, kOrderKey)
                                                     : AIPVPOrder(static_cast<int>(PlayerRoles(account).size()));
    return DevReply::Object(OrderJson(order));
}

// Reads the member "Order": distinct role positions of the player's roles, at most one per role.
DevChecked<AIPVPOrder> ReadOrder(const DevReader& request, const DevAccount& account, bool required) {
    const int roleCount = static_cast<int>(PlayerRoles(account).size());
    // Starts empty; positions are added below as they pass the checks.
    AIPVPOrder order(0);
    const auto list = request.CheckedList(Game::AIPVPOrder::OrderKey, {0, roleCount});
    if (!list) {
        // An empty order is left out of the request.
        if (!required && !request.Json().contains(Game::AIPVPOrder::OrderKey)) return DevChecked<AIPVPOrder>::Of(order);
        return DevChecked<AIPVPOrder>::Refused(std::string("Order must be a list of at most ") +
                                               std::to_string(roleCount) + " role positions");
    }
    for (const auto& entry : list->Json()) {
        // The type is tested before the number is read, and Contains looks at the entries accepted
        // so far. With three roles, [2, 0] passes while [2, 2] and [3] are refused.
        if (!entry.is_number_integer() || entry.get<int>() < 0 || entry.get<int>() >= roleCount ||
            order.Contains(entry.get<int>()))
            return DevChecked<AIPVPOrder>::Refused("Order must name each owned role position at most once");
        order.Order.push_back(entry.get<int>());
    }
    return DevChecked<AIPVPOrder>::Of(order);
}

// "AIPVPHandler.SetOrder": saves the order and answers it.
DevReply SetOrder(const DevReader& request, DevAccount& account, DevStore&) {
    // The order is required here: a request without the member is refused, where a fight would
    // take it as empty.
    const auto order = ReadOrder(request, account, true);
    if (!order) return order.Refusal();
    SaveAIPVP(account, kOrderKey, *order);
    return DevReply::Object(OrderJson(*order));
}

// "AIPVPHandler.QueryAIPVPRecord": the fights fought, newest first.
DevReply QueryAIPVPRecord(const DevReader&, DevAccount& account, DevStore&) {
    const auto records = LoadAIPVP<Game::AIPVPRecordContainer>(account, kRecordsKey);
    ordered_json json = Game::JsonSerializer::SerializeToJson(records);
    // The reply carries a list under "Datas" even when the serialized container has no such
    // member.
    if (!json.contains("Datas")) json["Datas"] = ordered_json::array();
    return DevReply::Object(json);
}

// "AIPVPHandler.GetExtraReward": the extra reward due, the money the demo drops 87002 to 87004 give (1000 per
// reward stage reached); after the third the next, stronger set begins.
DevReply GetExtraReward(const DevReader&, DevAccount& account, DevStore& store) {
    auto rank = LoadRank(account);
    const auto drop = rank.GetRewardID();
    if (!drop) return DevReply::Error("NoRewardError", "no extra reward is due");
    // Worked out before Reward goes up: stages 0, 1 and 2 pay 1000, 2000 and 3000. The drop id
    // above only decides whether anything is due.
    const int money = 1000 * (rank.Reward + 1);
    ordered_json items =
        ordered_json::array({DevPet::Currency(account, store, Game::ItemStaticData::MoneyItemID, money)});
    rank.Reward += 1;
    if (rank.Reward >= 3) {
        // Comes before NewSet, which writes the record's current strength into the new ids.
        rank.GotoNextLevel();
        NewSet(rank);
    }
    SaveAIPVP(account, kRankKey, rank);
    return DevReply::Object({{"Data", RankJson(account, rank)}, {"Items", items}});
}

// "AIPVPHandler.AIPVPFight": decides the whole fight against an opponent of the set with the server's seeded
// draws, spends one entry item and pays the fight's reward. Rounds pair the two orders' fielded roles; the
// round's winner lands 3 to 5 hits, the loser 1 to 3.
DevReply AIPVPFight(const DevReader& request, DevAccount& account, DevStore& store) {
    const std::string enemyId = request.Text(Game::AIPVPEnemyInfo::EnemyIDKey);
    auto rank = LoadRank(account);
    const auto opponent = ReadOpponent(enemyId);
    // The id must be readable and still among the unbeaten. A beaten opponent has moved to Breaks
    // and cannot be fought again in the same set.
    if (!opponent || std::find(rank.Enemys.begin(), rank.Enemys.end(), enemyId) == rank.Enemys.end())
        return DevReply::Error(AIPVPManager::NoEnemyError, "no such opponent in the set");
    const auto order = ReadOrder(request, account, false);
    if (!order) return order.Refusal();
    DevInventory inventory(account);
    const int ticket = inventory.FindById(AIPVPManager::EnterItemID);
    // The entry item is taken last of all checks, so a request refused for its opponent or its
    // order costs nothing. A negative position means that none is owned and must be ruled out
    // before Take.
    if (ticket < 0 || !inventory.Take(ticket, 1)) return NoItemReply();

    const auto roles = PlayerRoles(account);
    const auto mine = Fielded(*order, roles);
    const auto theirs = Fielded(opponent->order, opponent->characters);
    ordered_json playerInfos = ordered_json::array(), enemyInfos = ordered_json::array();
    // Rounds won minus rounds lost; it decides the fight and is stored as the record's Result.
    int diff = 0;
    {
        // The block ends the hold on the draws as soon as the rounds are decided, before anything
        // is saved or paid.
        auto draws = store.TakeDraws();
        // Equal strength gives 0.5. Against 1840, a strength of 2000 gives 0.5 + 160 / 4000 =
        // 0.54. From a gap of 1200 either way the chance stays at 0.8 or 0.2.
        const float chance =
            std::clamp(0.5f + static_cast<float>(rank.NowFightValue - opponent->fightValue) / 4000.0f, 0.2f, 0.8f);
        // The shorter side sets the number of rounds: four roles against three fight three. An
        // empty order fights none, leaves diff at 0 and so loses.
        for (std::size_t round = 0; round < std::min(mine.size(), theirs.size()); ++round) {
            const bool playerWins = draws->Value() < chance;
            diff += playerWins ? 1 : -1;
            // Both counts are drawn in every round, whoever wins, which keeps the sequence of
            // draws the same up to this point.
            const int winnerHits = draws->RangeInclusive(3, 5), loserHits = draws->RangeInclusive(1, 3);
            playerInfos.push_back(
                {{"IsWin", playerWins}, {"Damages", Hits(mine[round], playerWins ? winnerHits : loserHits, *draws)}});
            enemyInfos.push_back({{"IsWin", !playerWins},
                                  {"Damages", Hits(theirs[round], playerWins ? loserHits : winnerHits, *draws)}});
        }
    }
    // A draw counts as a loss: two rounds won and two lost give 0.
    const bool won = diff > 0;
    if (won) {
        // The search cannot miss, since the id was found in this list before the fight and the
        // list has not changed since.
        rank.Enemys.erase(std::find(rank.Enemys.begin(), rank.Enemys.end(), enemyId));
        rank.Breaks.push_back(enemyId);
        rank.Score += kWinScore;
    } else {
        // The score does not fall below zero: 3 points become 0.
        rank.Score = std::max(0, rank.Score - kLoseScore);
    }
    SaveAIPVP(account, kRankKey, rank);

    auto records = LoadAIPVP<Game::AIPVPRecordContainer>(account, kRecordsKey);
    auto record = std::make_shared<Game::AIPVPRecord>();
    record->AID = opponent->id;
    record->Name = kNames[opponent->slot];
    record->FightValue = opponent->fightValue;
    record->Result = diff;
    record->Time = Now();
    record->Order = order->Order;
    // The newest record goes to the front, so cutting the list to RecordsKept drops the oldest.
    records.Datas.insert(records.Datas.begin(), record);
    if (records.Datas.size() > static_cast<std::size_t>(AIPVPHandler::RecordsKept))
        records.Datas.resize(AIPVPHandler::RecordsKept);
    SaveAIPVP(account, kRecordsKey, records);

    ordered_json items = ordered_json::array(
        {DevPet::Currency(account, store, Game::ItemStaticData::MoneyItemID, won ? kWinMoney : kLoseMoney)});
    return DevReply::Object({{"Data", AccountJson(*opponent)},
                             {"PlayerInfos", playerInfos},
                             {"EnemyInfos", enemyInfos},
                             {"PlayerOrder", OrderJson(*order)},
                             {"EnemyOrder", OrderJson(opponent->order)},
                             {"Items", items}});
}

// "AIPVPHandler.GM_SetNowFightValue": sets the set's strength and starts a new set of it.
DevReply GMSetNowFightValue(const DevReader& request, DevAccount& account, DevStore&) {
    const auto value = request.CheckedInt(AIPVPManager::FightValueKey, {0, 10'000'000});
    if (!value) return value.Refusal();
    auto rank = LoadRank(account);
    // The accepted range ends at ten million, so the value fits an int. It is set before NewSet,
    // which builds the ids from it.
    rank.NowFightValue = static_cast<int>(*value);
    NewSet(rank);
    SaveAIPVP(account, kRankKey, rank);
    return DevReply::Empty();
}

} // namespace

// Every route runs under the account lock, because the handlers read the state, change a copy and
// write the whole text back; two at once on one account could lose a change.
void AIPVPHandler::Register(DevRouteTable& table) {
    table.Add(AIPVPManager::QueryEnemysRoute, WithAccount(&QueryEnemys), DevLock::Account);
    table.Add(AIPVPManager::ResetEnemysRoute, WithAccount(&ResetEnemys), DevLock::Account);
    table.Add(AIPVPManager::GetOrderRoute, WithAccount(&GetOrder), DevLock::Account);
    table.Add(AIPVPManager::SetOrderRoute, WithAccount(&SetOrder), DevLock::Account);
    table.Add(AIPVPManager::QueryAIPVPRecordRoute, WithAccount(&QueryAIPVPRecord), DevLock::Account);
    table.Add(AIPVPManager::GetExtraRewardRoute, WithAccount(&GetExtraReward), DevLock::Account);
    table.Add(AIPVPManager::AIPVPFightRoute, WithAccount(&AIPVPFight), DevLock::Account);
    // The only handler also wrapped in GmOnly, as it lets the request choose the strength of the
    // set.
    table.Add(AIPVPManager::GMSetNowFightValueRoute, WithAccount(GmOnly(&GMSetNowFightValue)), DevLock::Account);
}

} // namespace devserver
