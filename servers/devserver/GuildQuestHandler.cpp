/*
 * Keeps an account's daily guild quests inside its guild state text and trades handed-in items for
 * a quest's reward. Handlers work on a GuildAccountInfo copied out of that text, so a change lasts
 * only once SaveInfo writes it back. The query and the hand-in both go through TodayInfo, which
 * draws a missing or outdated offer before they read it, while the GM reset empties the offer to
 * force a new draw. A hand-in finishes its checks before it takes the first item. The routes ask
 * for the account lock because they read the state and may then rewrite it.
 */
#include "devserver/GuildQuestHandler.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/TimeHelper.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevInventory.h"
#include "devserver/DevPet.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "engine/base/Random.h"
#include "guilds/GuildQuestManager.h"
#include "guilds/data/GuildAccountInfo.h"
#include "guilds/data/GuildQuestStaticData.h"
#include "items/data/ItemData.h"
#include "net/json/JsonSerializer.h"

namespace devserver {

using Game::GuildQuestManager;
using nlohmann::ordered_json;

namespace {

constexpr const char* kQuestKey = "Quest";
// A hand-in names at most this many item lines.
constexpr int kMaxLines = 100;

// Parsing runs without exceptions: empty or malformed text gives a discarded value, which is no
// object, so callers get an empty object they can index.
ordered_json GuildState(const DevAccount& account) {
    auto state = ordered_json::parse(account.guildState, nullptr, false);
    return state.is_object() ? state : ordered_json::object();
}

Game::GuildAccountInfo LoadInfo(const DevAccount& account) {
    const ordered_json state = GuildState(account);
    Game::GuildAccountInfo info;
    if (state.contains(kQuestKey) && state[kQuestKey].is_object())
        if (const auto stored =
                Game::JsonSerializer::DeserializeFromString<Game::GuildAccountInfo>(state[kQuestKey].dump()))
            info = *stored;
    // Set after the load, so the id follows the account whatever the stored record held.
    info._id = "GQ-" + account.id;
    return info;
}

// Rereads the whole guild state and replaces just the quest record, so other keys kept in the same
// text survive.
void SaveInfo(DevAccount& account, const Game::GuildAccountInfo& info) {
    ordered_json state = GuildState(account);
    state[kQuestKey] = Game::JsonSerializer::SerializeToJson(info);
    account.guildState = state.dump();
}

// The quest draw (GuildAccountInfo::ProcessResetFlag) on a generator of the account and `salt`, never on the
// engine's shared one: a handler runs on a server thread, and in game-client that source is the client's.
bool ResetFlag(Game::GuildAccountInfo& info, const DevAccount& account, std::uint64_t salt) {
    std::uint64_t seed = 14695981039346656037ULL; // FNV-1a over the id, then the salt
    // The bytes are read as unsigned so that one above 127 is not sign-extended into the seed's
    // high bits.
    for (const unsigned char c : account.id)
        seed = (seed ^ c) * 1099511628211ULL;
    eng::Random draws(seed ^ salt);
    // The scope must span ProcessResetFlag for its draws to come from this generator; declared
    // second, it also ends before the generator does.
    const eng::Random::ThreadScope scope(draws);
    return info.ProcessResetFlag(account.level);
}

// Today's record: the day's offer is drawn (and kept) when the stored one is not today's; one account draws the same
// offer on a given game-clock day.
Game::GuildAccountInfo TodayInfo(DevAccount& account) {
    Game::GuildAccountInfo info = LoadInfo(account);
    const auto day = static_cast<std::uint64_t>(Game::TimeHelper::NowTime().Date().ticks);
    // ResetFlag returns false when today's offer already stands, and then nothing is written.
    if (ResetFlag(info, account, day)) SaveInfo(account, info);
    return info;
}

DevReply QueryQuest(const DevReader&, DevAccount& account, DevStore&) {
    return DevReply::Object(GuildQuestHandler::TodayRecord(account));
}

// A new offer at once: drawn on the moment of the reset, so that resets on one day differ.
DevReply ResetQuest(const DevReader&, DevAccount& account, DevStore&) {
    Game::GuildAccountInfo info = LoadInfo(account);
    // ProcessResetFlag draws for an empty offer, so clearing it forces a draw even when today's
    // was already made.
    info.OpenQuests.clear();
    ResetFlag(info, account, static_cast<std::uint64_t>(Game::TimeHelper::NowTime().ticks));
    SaveInfo(account, info);
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(info));
}

DevReply ItemError(const std::string& why) {
    return DevReply::Error(GuildQuestManager::Error_ItemError, why);
}

DevReply QuestRequest(const DevReader& request, DevAccount& account, DevStore& store) {
    const auto questId = request.CheckedInt("QuestID", {0, Game::BaseBitData::MaxIndex - 1});
    const auto lines = request.CheckedList("Items", {.least = 1, .most = kMaxLines});
    if (!questId || !lines) return DevReply::Error("RequestError", "a hand-in names a quest and its item lines");
    const auto row = Game::GuildQuestStaticData::GetStaticData(static_cast<int>(*questId));
    if (!row) return DevReply::Error("RequestError", "no such quest");
    Game::GuildAccountInfo info = TodayInfo(account);
    const int id = row->ID;
    // Done is tested before offered, so that a repeated hand-in is answered "Completed" rather
    // than as a bad request.
    if (info.QuestBitData().IsContainIndex(id))
        return DevReply::Error(GuildQuestManager::Error_QuestCompleted, "the quest is done today");
    if (!info.OpenQuestBitData().IsContainIndex(id))
        return DevReply::Error("RequestError", "the quest is not offered today");

    DevInventory inventory(account);
    std::vector<std::shared_ptr<Game::ItemData>> items;
    std::set<std::string> seen;
    for (const auto& line : lines->Json()) {
        const std::string uid = line.is_string() ? line.get<std::string>() : std::string();
        // A line that is not a string has become an empty uid and is refused here too. Without the
        // duplicate test, ["a", "a"] would show CheckQuest one entry as two items.
        if (uid.empty() || !seen.insert(uid).second) return ItemError("an item line is empty or listed twice");
        const int index = inventory.FindByUid(uid);
        if (index < 0) return ItemError("no such item: " + uid);
        const ordered_json entry = inventory.Read(index);
        if (DevInventory::IsLocked(entry) || DevInventory::IsWorn(entry))
            return ItemError("a locked or worn item is kept: " + uid);
        auto item = DevPet::ItemOf(entry);
        if (!item) return ItemError("an entry does not read as an item: " + uid);
        items.push_back(std::move(item));
    }
    if (!row->CheckQuest(items)) return ItemError("the items do not fit the quest");

    const auto costs = row->GetCostItemMap(items);
    // All costs are compared before any is taken: with a cost of 2 of "a" and 5 of "b" but only 3
    // of "b" held, the request is refused and "a" keeps its pieces.
    for (const auto& [uid, count] : costs)
        if (DevInventory::CountOf(inventory.Read(inventory.FindByUid(uid))) < count)
            return ItemError("too few pieces of " + uid);
    // Each uid is looked up again, so the loop does not depend on an earlier Take leaving
    // positions unchanged.
    for (const auto& [uid, count] : costs)
        inventory.Take(inventory.FindByUid(uid), count);
    ordered_json rewards = ordered_json::array();
    DevPet::GiveDrop(account, store, row->DropID, rewards);
    // The done set is edited as a copy, so it has to go back through SetQuestBitData and then
    // SaveInfo, or the quest could be handed in again today.
    Game::BaseBitData done = info.QuestBitData();
    done.SetIndex(id);
    info.SetQuestBitData(done);
    SaveInfo(account, info);
    ordered_json cost = ordered_json::object();
    for (const auto& [uid, count] : costs)
        cost[uid] = count;
    return DevReply::Object(
        {{"Info", Game::JsonSerializer::SerializeToJson(info)}, {"Items", std::move(rewards)}, {"CostItems", cost}});
}

} // namespace

// Can write to the account, because TodayInfo stores a newly drawn offer; a caller needs the
// account open for changes.
ordered_json GuildQuestHandler::TodayRecord(DevAccount& account) {
    return Game::JsonSerializer::SerializeToJson(TodayInfo(account));
}

void GuildQuestHandler::Register(DevRouteTable& table) {
    table.Add(GuildQuestManager::QueryQuestRoute, WithAccount(&QueryQuest), DevLock::Account);
    table.Add(GuildQuestManager::QuestRequestRoute, WithAccount(&QuestRequest), DevLock::Account);
    table.Add(GuildQuestManager::GMResetQuestRoute, WithAccount(GmOnly(&ResetQuest)), DevLock::Account);
}

} // namespace devserver
