/*
 * Keeps each account's weekly abyss progress and groups accounts into shared sets. An account's
 * state is loaded into a Held, brought to the current week by BringUpToDate, changed by the
 * handler and saved again; the week-shift route skips the bring-up step. Set membership lives
 * apart in the store's abyssSets text, while each member's progress stays in that member's own
 * ranked state. A set's listing and ranks are therefore put together from the member ids and the
 * stored records. Changes to a Held stay in memory until SaveAbyss writes them back.
 */
#include "devserver/AbyssHandler.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "challenges/AbyssManager.h"
#include "challenges/data/AbyssPlayerData.h"
#include "challenges/data/AbyssSet.h"
#include "challenges/data/KingPVPRewardStaticData.h"
#include "core/TimeHelper.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevPet.h"
#include "devserver/DevRankedState.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "engine/base/Log.h"
#include "items/data/ItemStaticData.h"
#include "net/json/JsonSerializer.h"
#include "progression/data/SceneStaticData.h"

namespace devserver {

using Game::AbyssManager;
using Game::AbyssPlayerData;
using Game::AbyssSet;
using nlohmann::ordered_json;

namespace {

// Names this mode's part of an account's ranked state; MemberRecord looks it up by the same key in
// the raw stored text.
constexpr const char* kMode = "Abyss";
// The week a new week's record is compared with: set when the GM route moves the account on a week.
constexpr const char* kWeekShiftKey = "WeekShift";

// ---- the sets (DevStore::abyssSets: set id -> {"Week", "Layer", "Members": [account ids]}) ----

ordered_json Sets(const DevStore& store) {
    // With exceptions off, text that does not parse yields a discarded value, which is no object,
    // so empty or broken text reads as no sets.
    auto sets = ordered_json::parse(store.abyssSets, nullptr, false);
    return sets.is_object() ? sets : ordered_json::object();
}

// Puts the account into an open set of the week and layer (a new one when all are full); the set's id.
std::string JoinSet(DevStore& store, const std::string& accountId, int week, int layer) {
    auto sets = Sets(store);
    std::string chosen;
    // The first set in stored order with the same week and layer and a free place wins, so sets
    // fill up one after another.
    for (auto& [id, set] : sets.items()) {
        if (set.value(AbyssSet::WeekKey, -1) != week || set.value(AbyssSet::LayerKey, -1) != layer) continue;
        if (set["Members"].size() >= static_cast<std::size_t>(AbyssSet::MaxCount)) continue;
        chosen = id;
        break;
    }
    if (chosen.empty()) {
        // The count of all stored sets, not just those of this week, makes the id distinct: with 3
        // sets stored, week 12 and layer 0 give "abyss-12-0-3". This relies on sets never being
        // removed.
        chosen = "abyss-" + std::to_string(week) + "-" + std::to_string(layer) + "-" + std::to_string(sets.size());
        sets[chosen] = {{AbyssSet::WeekKey, week}, {AbyssSet::LayerKey, layer}, {"Members", ordered_json::array()}};
    }
    auto& members = sets[chosen]["Members"];
    // GMReset joins again within the same week, so the account may already be listed; a second
    // entry would show it twice and skew the ranks.
    if (std::find(members.begin(), members.end(), accountId) == members.end()) members.push_back(accountId);
    store.abyssSets = sets.dump();
    return chosen;
}

std::vector<std::string> MembersOf(const DevStore& store, const std::string& setId) {
    const auto sets = Sets(store);
    std::vector<std::string> members;
    // The sets are const here, where indexing a missing key is not allowed, so both keys are
    // checked first. An unknown set id gives an empty list.
    if (sets.contains(setId) && sets[setId].contains("Members"))
        for (const auto& member : sets[setId]["Members"])
            if (member.is_string()) members.push_back(member.get<std::string>());
    return members;
}

// ---- the account's record ----

struct Held {
    // Null until the account's first BringUpToDate; that call must come before any use of the
    // record.
    std::shared_ptr<AbyssPlayerData> record;
    int weekShift = 0;
};

Held LoadAbyss(const DevStore& store, const DevAccount& account) {
    const auto state = DevRankedState::Load(store, account, kMode);
    Held held;
    held.weekShift = state.value(kWeekShiftKey, 0);
    if (state.contains("Record"))
        held.record = Game::JsonSerializer::DeserializeFromString<AbyssPlayerData>(state["Record"].dump());
    return held;
}

void SaveAbyss(DevStore& store, const DevAccount& account, const Held& held) {
    // The shift is written even without a record, so it outlives a reset of the record.
    ordered_json state = {{kWeekShiftKey, held.weekShift}};
    if (held.record) state["Record"] = Game::JsonSerializer::SerializeToJson(*held.record);
    DevRankedState::Save(store, account, kMode, state);
}

int WeekNow(const DevAccount& account, int weekShift) {
    // In calendar week 30 a shift of 2 gives week 32.
    return Game::TimeHelper::GetWeekOfYear(DevRankedState::GameNow(account)) + weekShift;
}

// The record of another member as the set shows it; none when it has none.
std::shared_ptr<AbyssPlayerData> MemberRecord(const DevStore& store, const std::string& id) {
    const auto held = store.rankedModes.find(id);
    if (held == store.rankedModes.end()) return nullptr;
    const auto state = ordered_json::parse(held->second, nullptr, false);
    // The checks run from the outside in, so that the indexing below only meets keys that exist.
    if (!state.is_object() || !state.contains(kMode) || !state[kMode].contains("Record")) return nullptr;
    return Game::JsonSerializer::DeserializeFromString<AbyssPlayerData>(state[kMode]["Record"].dump());
}

// The account's 1-based rank in its set by progress; 1 when alone.
int RankInSet(const DevStore& store, const AbyssPlayerData& record) {
    std::vector<std::shared_ptr<AbyssPlayerData>> rows;
    // The account's own row is a copy of the record passed in, not the stored one, so unsaved
    // changes count towards the rank. Members without a record are left out.
    for (const auto& id : MembersOf(store, record.SetID))
        if (auto row = id == record.AID ? std::make_shared<AbyssPlayerData>(record) : MemberRecord(store, id))
            rows.push_back(std::move(row));
    // The stable sort keeps members with equal progress in the order they joined the set.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return AbyssManager::RanksBefore(*a, *b); });
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->AID == record.AID) return static_cast<int>(i) + 1;
    return 1;
}

// The reward lines of the layer's week reward (money only, as the demo drops give).
ordered_json WeekReward(DevAccount& account, DevStore& store, int layer) {
    ordered_json items = ordered_json::array();
    // Layers count from 0 in the record but from 1 in this lookup: layer 0 asks for 1.
    const auto row = Game::KingPVPRewardStaticData::GetAbyssWeekReward(layer + 1);
    if (!row) return items;
    for (const auto& [id, count] : row->GetRewardItems(""))
        if (id == Game::ItemStaticData::MoneyItemID)
            items.push_back(DevPet::Currency(account, store, id, count));
        else
            eng::log::Warning("devserver: the abyss week reward's item {} is not handed out", id);
    return items;
}

// The account's record of this week: a new one on layer 0 at first; at a new week the layer moves and the last
// week's reward is due (the reward lines, else empty).
ordered_json BringUpToDate(DevAccount& account, DevStore& store, Held& held) {
    const int week = WeekNow(account, held.weekShift);
    ordered_json reward = ordered_json::array();
    auto& record = held.record;
    if (!record) {
        record = std::make_shared<AbyssPlayerData>();
        record->_id = "abyss-" + account.id;
        record->Week = week;
        record->Layer = 0;
        // The first record joins a set at once and leaves the reward empty, as there is no earlier
        // week to pay for.
        record->SetID = JoinSet(store, account.id, week, 0);
    } else if (record->Week != week) {
        // Rank and new layer must be worked out before the lines below overwrite the old set id
        // and progress. Any difference in week leads here, so the turn of the year from week 52 to
        // 1 does too.
        const int layer = record->GetNewLayer(RankInSet(store, *record), week);
        // Paid for the old layer, and only if at least one scene was passed (-1 means none).
        // Moving Week on below keeps a later call from paying again, once the caller has saved.
        if (!record->GotReward && record->LastSceneLv >= 0) reward = WeekReward(account, store, record->Layer);
        record->Week = week;
        record->Layer = layer;
        record->LastSceneLv = -1;
        record->BossDamage = 0;
        record->GotReward = false;
        record->PlayerHpMap.clear();
        record->SetID = JoinSet(store, account.id, week, layer);
    }
    // Copied on every call, so a new name or picture reaches the record the set shows. RankInSet
    // finds the account's own row by AID.
    record->AID = account.id;
    record->Name = account.name;
    record->HeadPic = account.headPic;
    record->HeadFrame = account.headFrame;
    return reward;
}

// "AbyssHandler.QueryAbyssData": the set's records and, once, the last week's reward.
DevReply QueryAbyssData(const DevReader&, DevAccount& account, DevStore& store) {
    auto held = LoadAbyss(store, account);
    const auto reward = BringUpToDate(account, store, held);
    // Must come before the loop: MemberRecord reads the store, for this account's row as well, and
    // would otherwise return the old record or none.
    SaveAbyss(store, account, held);
    ordered_json datas = ordered_json::array();
    for (const auto& id : MembersOf(store, held.record->SetID))
        if (const auto row = MemberRecord(store, id)) datas.push_back(Game::JsonSerializer::SerializeToJson(*row));
    return DevReply::Object({{"Datas", datas}, {"WeekReward", reward}});
}

// "AbyssHandler.GMReset": the week starts over: layer 0, nothing passed.
DevReply GMReset(const DevReader&, DevAccount& account, DevStore& store) {
    auto held = LoadAbyss(store, account);
    // Without a record BringUpToDate takes its first-time path, so no reward is paid; the week
    // shift stays as it was.
    held.record.reset();
    BringUpToDate(account, store, held);
    SaveAbyss(store, account, held);
    return DevReply::Empty();
}

// "AbyssHandler.GMChangeSetToNextWeek": the account's clock a week on; the next query moves it into that week.
DevReply GMNextWeek(const DevReader&, DevAccount& account, DevStore& store) {
    auto held = LoadAbyss(store, account);
    // Only the shift changes here; the record keeps its old week until BringUpToDate next compares
    // the two.
    ++held.weekShift;
    SaveAbyss(store, account, held);
    return DevReply::Empty();
}

// "AbyssHandler.GMSetSceneLevel": "LastSceneLv" -1 up to the layer's scenes; passed now.
DevReply GMSetSceneLevel(const DevReader& request, DevAccount& account, DevStore& store) {
    const auto level = request.CheckedInt(AbyssPlayerData::LastSceneLvKey, {-1, 1000});
    // A refused value returns before anything is loaded or changed.
    if (!level) return level.Refusal();
    auto held = LoadAbyss(store, account);
    // Creates a missing record and settles a week change first; otherwise the next call would wipe
    // the level set here.
    BringUpToDate(account, store, held);
    held.record->LastSceneLv = static_cast<int>(*level);
    held.record->LastPassTime = DevRankedState::GameNow(account);
    held.record->BossDamage = 0;
    SaveAbyss(store, account, held);
    return DevReply::Empty();
}

} // namespace

std::optional<ordered_json> AbyssHandler::EndRoomFight(DevAccount& account, DevStore& store, const std::string& sceneId,
                                                       bool won, std::int64_t damage) {
    const auto row = Game::SceneStaticData::GetStaticData(sceneId);
    if (!row || !row->IsAbyss()) return std::nullopt;
    auto held = LoadAbyss(store, account);
    // A fight that ends after the week has changed is judged against the new week's record, not
    // the one it began under.
    BringUpToDate(account, store, held);
    AbyssPlayerData& record = *held.record;
    const auto next = record.NextScene();
    // If the next scene and the last passed one are the same, the fight changes nothing, so a
    // passed scene is not counted twice.
    if (next && next->ID == sceneId && (!record.LastScene() || record.LastScene()->ID != sceneId)) {
        if (won) {
            ++record.LastSceneLv;
            record.LastPassTime = DevRankedState::GameNow(account);
            record.BossDamage = 0;
        } else if (row->BossHP > 0 && damage > 0) {
            // Whole percent, rounded down: 2500 damage on a boss of 10000 HP adds 25, and 50
            // damage adds 0. Damage above the boss's HP counts as 100.
            const std::int64_t share = std::min<std::int64_t>(damage, row->BossHP) * 100 / row->BossHP;
            // Shares add up over lost fights, but stop at 99: 80 and 25 give 99, so losing alone
            // never fills the share.
            record.BossDamage = static_cast<int>(std::min<std::int64_t>(99, record.BossDamage + share));
        }
    }
    // Saved even when the fight changed nothing, since BringUpToDate may have created the record
    // or moved it to a new week.
    SaveAbyss(store, account, held);
    return Game::JsonSerializer::SerializeToJson(record);
}

void AbyssHandler::Register(DevRouteTable& table) {
    // These handlers read and write the shared sets and other members' records, so
    // DevLock::Account, which covers one account, would not be enough for them.
    table.Add(AbyssManager::QueryAbyssDataRoute, WithAccount(&QueryAbyssData));
    table.Add(AbyssManager::GMResetRoute, WithAccount(GmOnly(&GMReset)));
    table.Add(AbyssManager::GMNextWeekRoute, WithAccount(GmOnly(&GMNextWeek)));
    table.Add(AbyssManager::GMEndStageRoute, WithAccount(GmOnly(&GMSetSceneLevel)));
}

} // namespace devserver
