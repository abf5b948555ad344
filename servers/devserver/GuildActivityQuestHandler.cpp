/*
 * Keeps one week of quest records for guilds and members as a single JSON text in the store, and
 * answers the routes that read or change them. Every route but GMReset runs through OnWeek, which
 * loads the week, makes the records that are missing, saves them and hands a WeekRecords to the
 * route's lambda. The lambda works on typed copies, so a change reaches the store only when it
 * calls Put. GMReset goes round OnWeek: it erases the guild's records and draws the guild's again,
 * with no check for a closed day.
 */
#include "devserver/GuildActivityQuestHandler.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "activities/ActivityManager.h"
#include "activities/data/ActivityStaticData.h"
#include "content/PublicVariableStaticData.h"
#include "core/TimeHelper.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevPet.h"
#include "devserver/DevRankedState.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "devserver/GuildHandler.h"
#include "guilds/GuildActivityQuestManager.h"
#include "guilds/GuildManager.h"
#include "guilds/data/GuildActivityQuestGuildRankData.h"
#include "guilds/data/GuildActivityQuestMemberRankData.h"
#include "guilds/data/GuildActivityQuestStaticData.h"
#include "guilds/data/GuildActivityQuest_GuildInfo.h"
#include "guilds/data/GuildActivityQuest_MemberInfo.h"
#include "net/json/JsonSerializer.h"
#include "quests/data/QuestStaticData.h"

namespace devserver {

using Game::GuildActivityQuest_GuildInfo;
using Game::GuildActivityQuest_MemberInfo;
using Game::GuildActivityQuestManager;
using Game::JsonSerializer;
using nlohmann::ordered_json;

namespace {

using GuildPtr = std::shared_ptr<GuildActivityQuest_GuildInfo>;
using MemberPtr = std::shared_ptr<GuildActivityQuest_MemberInfo>;

// The week comes from the account's game time, the same clock that Closed and the quest waits are
// checked against.
int Week(const DevAccount& account) {
    return Game::TimeHelper::GetWeekOfYear(DevRankedState::GameNow(account));
}

// The week's records; a new week starts with none.
ordered_json Load(const DevStore& store, int week) {
    // Parsing without exceptions turns broken text into a discarded value, which is no object and
    // so ends in the same branch as another week. With week 12 stored and week 13 asked for, the
    // guilds and members of week 12 are dropped together. The fresh state stays in memory until a
    // caller saves it.
    auto state = ordered_json::parse(store.guildActivityQuests, nullptr, false);
    if (!state.is_object() || state.value("Week", -1) != week)
        state = {{"Week", week}, {"Guilds", ordered_json::object()}, {"Members", ordered_json::object()}};
    return state;
}

// Replaces the whole text, so the state passed in has to be the full one from Load; a partial one
// would lose the other guilds' records.
void Save(DevStore& store, const ordered_json& state) {
    store.guildActivityQuests = state.dump();
}

// The account's guild as the guild store holds it; null outside a guild.
const ordered_json* GuildOf(const ordered_json& guilds, const DevAccount& account) {
    // The result points into guilds, so the caller must keep that object alive while it uses the
    // guild.
    for (const auto& guild : guilds["Guilds"])
        if (!account.guild.empty() && guild.value("_id", "") == account.guild) return &guild;
    return nullptr;
}

// A missing activity counts as open; only one that exists and is outside its time closes the
// quests.
bool Closed(const DevAccount& account) {
    const auto activity = Game::ActivityStaticData::GuildQuestActivityStaticData();
    return activity && !activity->IsInTime(DevRankedState::GameNow(account));
}

// Adds the error key to the reply given, so a record can travel with the refusal; without an
// argument the key stands alone.
ordered_json ClosedKey(ordered_json reply = ordered_json::object()) {
    reply[Game::ActivityManager::Error_Time] = "the guild activity quests are closed today";
    return reply;
}

// The guild's record of the week; a new one draws the guild quest and the offer.
GuildPtr GuildRecord(ordered_json& state, const ordered_json& guild, int week) {
    const std::string id = guild.value("_id", "");
    auto& guilds = state["Guilds"];
    // A stored record that cannot be read back is treated like a missing one and drawn anew.
    if (guilds.contains(id))
        if (auto record = JsonSerializer::Deserialize<GuildActivityQuest_GuildInfo>(guilds[id])) return record;
    auto record = std::make_shared<GuildActivityQuest_GuildInfo>();
    record->_id = "GAQ-" + id;
    record->Guild = id;
    record->GName = guild.value("GuildName", "");
    record->GIcon = guild.value("Icon", "");
    record->Week = week;
    record->CreateGuildQuest("");
    record->CreateNewMemberQuestList("");
    // Goes into the state at once, so that the caller's Save keeps the draw; otherwise the next
    // request would draw another offer. The returned record is a separate object, and later
    // changes to it need Put.
    guilds[id] = JsonSerializer::SerializeToJson(*record);
    return record;
}

// A record counts only for the guild it was made in. A member who has changed guild gets a new one
// in its place, and the old score, count and held quest are gone.
MemberPtr MemberRecord(ordered_json& state, const DevAccount& account, int week) {
    auto& members = state["Members"];
    if (members.contains(account.id))
        if (auto record = JsonSerializer::Deserialize<GuildActivityQuest_MemberInfo>(members[account.id]))
            if (record->Guild == account.guild) return record;
    auto record = std::make_shared<GuildActivityQuest_MemberInfo>();
    record->_id = "GAQM-" + account.id;
    record->AID = account.id;
    record->Guild = account.guild;
    record->Week = week;
    members[account.id] = JsonSerializer::SerializeToJson(*record);
    return record;
}

// What a route works on: the week's state, the guild store's record of the account's guild and both records.
struct WeekRecords {
    ordered_json state;
    ordered_json guild;
    GuildPtr guildRecord;
    MemberPtr member;
    // Writes both records over their JSON and saves the state. The keys are the guild's id and the
    // account's id, the same ones GuildRecord and MemberRecord look up.
    void Put(DevStore& store) {
        state["Guilds"][guildRecord->Guild] = JsonSerializer::SerializeToJson(*guildRecord);
        state["Members"][member->AID] = JsonSerializer::SerializeToJson(*member);
        Save(store, state);
    }
};

// Runs `change` on the account's week, or refuses: a closed day, no guild.
template <class Change> DevReply OnWeek(DevAccount& account, DevStore& store, bool withRecord, Change change) {
    const auto guilds = GuildHandler::LoadGuilds(store);
    const ordered_json* guild = GuildOf(guilds, account);
    if (!guild) return DevReply::Object({{Game::GuildManager::GuildError, "the account is in no guild"}});
    const int week = Week(account);
    WeekRecords now{Load(store, week), *guild, nullptr, nullptr};
    now.guildRecord = GuildRecord(now.state, *guild, week);
    now.member = MemberRecord(now.state, account, week);
    // Saved before the closed-day check and before the change runs, so a fresh draw survives a
    // refusal and the next request sees the same offer.
    Save(store, now.state);
    // On a closed day the change does not run; withRecord decides whether the guild record goes
    // out beside the error key.
    if (Closed(account))
        return DevReply::Object(withRecord ? ClosedKey(JsonSerializer::SerializeToJson(*now.guildRecord))
                                           : ClosedKey());
    return change(now);
}

DevReply Refuse(const char* id, const char* why) {
    return DevReply::Error(id, why);
}

// The offered quest of the id that is not waiting; null when there is none.
std::shared_ptr<Game::GuildActivityQuestData> Offered(const GuildActivityQuest_GuildInfo& guild, int id,
                                                      eng::DateTime now) {
    // Gives back the list's own pointer and not a copy, which Reset needs to find the entry again.
    // A quest whose CDTime equals now is no longer waiting.
    for (const auto& quest : guild.Quests)
        if (quest && quest->StaticID == id && quest->CDTime <= now) return quest;
    return nullptr;
}

DevReply QueryGuild(const DevReader&, DevAccount& account, DevStore& store) {
    return OnWeek(account, store, true,
                  [](WeekRecords& now) { return DevReply::Object(JsonSerializer::SerializeToJson(*now.guildRecord)); });
}

DevReply QueryMember(const DevReader&, DevAccount& account, DevStore& store) {
    return OnWeek(account, store, false,
                  [](WeekRecords& now) { return DevReply::Object(JsonSerializer::SerializeToJson(*now.member)); });
}

DevReply Take(const DevReader& request, DevAccount& account, DevStore& store) {
    const int id = request.Int(GuildActivityQuestManager::QuestIDKey, 0, {0, 1'000'000});
    return OnWeek(account, store, false, [&](WeekRecords& now) {
        if (now.member->NowQuest) return Refuse(GuildActivityQuestManager::ErrorHaveQuest, "a quest is held");
        // With a limit of 10, a member at count 9 may take one more and is refused from then on.
        if (now.member->QuestCount >= Game::PublicVariableStaticData::GuildActivityQuestCount())
            return Refuse(GuildActivityQuestManager::ErrorQuestOver, "the week's quests are done");
        const auto offered = Offered(*now.guildRecord, id, DevRankedState::GameNow(account));
        if (!offered) return Refuse(GuildActivityQuestManager::ErrorNoQuest, "the quest is not on offer");
        // The member gets a new quest object of the same id. The offer in the guild's record
        // stays, so other members can take it too.
        now.member->NowQuest = std::make_shared<Game::GuildActivityQuestData>(id);
        if (now.member->NowQuest->QuestData) now.member->NowQuest->QuestData->_id = "GAQQ-" + account.id;
        // Counted at the taking and not at the hand-in, so a quest given up later has still used
        // one of the week's.
        ++now.member->QuestCount;
        now.Put(store);
        // GInfo is null because a take changes nothing in the guild's record.
        return DevReply::Object({{"GInfo", nullptr}, {"MInfo", JsonSerializer::SerializeToJson(*now.member)}});
    });
}

DevReply GiveUp(const DevReader&, DevAccount& account, DevStore& store) {
    return OnWeek(account, store, false, [&](WeekRecords& now) {
        if (!now.member->NowQuest) return Refuse(GuildActivityQuestManager::ErrorNoQuest, "no quest is held");
        // Only the held quest goes; QuestCount and Score stay as they are.
        now.member->NowQuest.reset();
        now.Put(store);
        return DevReply::Object(JsonSerializer::SerializeToJson(*now.member));
    });
}

DevReply Reset(const DevReader& request, DevAccount& account, DevStore& store) {
    const int id = request.Int(GuildActivityQuestManager::QuestIDKey, 0, {0, 1'000'000});
    return OnWeek(account, store, false, [&](WeekRecords& now) {
        const auto gameNow = DevRankedState::GameNow(account);
        const auto offered = Offered(*now.guildRecord, id, gameNow);
        const auto row = Game::GuildActivityQuestStaticData::GetStaticData(id);
        if (!offered || !row) return Refuse(GuildActivityQuestManager::ErrorNoQuest, "the quest is not on offer");
        // The vice leader is compared only when one is set, so a guild without one matches nobody
        // by an empty id.
        const bool leaders =
            account.id == now.guild.value("Leader", "") ||
            (!now.guild.value("ViceLeader", "").empty() && account.id == now.guild.value("ViceLeader", ""));
        // Below the limit an ordinary member may reset too: with a limit of 4, level 3 is free to
        // the whole guild and level 4 needs a leader.
        if (row->Level >= Game::PublicVariableStaticData::LeaderResetQuestLv() && !leaders)
            return Refuse(GuildActivityQuestManager::ErrorNotLeader, "only the leaders reset this quest");
        auto& quests = now.guildRecord->Quests;
        // Compares pointers and not ids, so the entry replaced is the very one Offered returned,
        // even if the list holds its id twice. Offered took it from this list, so the search finds
        // it and the result can be written through.
        const auto at = std::find(quests.begin(), quests.end(), offered);
        const auto pick = Game::GuildActivityQuestStaticData::GetNewQuest("");
        // Without a new pick the same quest comes back, with a wait all the same.
        auto fresh = std::make_shared<Game::GuildActivityQuestData>(pick ? pick->ID : id);
        // Offered passes over the new quest until this time. After a reset at 12:00:00 with a wait
        // of 600 seconds, it can be taken or reset again from 12:10:00.
        fresh->CDTime = gameNow.AddSeconds(Game::PublicVariableStaticData::GuildActivityQuestCDTime());
        *at = fresh;
        now.Put(store);
        return DevReply::Object(JsonSerializer::SerializeToJson(*now.guildRecord));
    });
}

DevReply Resolve(const DevReader&, DevAccount& account, DevStore& store) {
    return OnWeek(account, store, false, [&](WeekRecords& now) {
        // Its own reference keeps the quest alive after the member's NowQuest is cleared below.
        const auto quest = now.member->NowQuest;
        const auto row = quest ? quest->StaticRow() : nullptr;
        // Also reached when a quest is held but its id has no row; no score has changed by then.
        if (!row) return Refuse(GuildActivityQuestManager::ErrorNoQuest, "no quest is held");
        // One hand-in pays twice, by two columns of the row: Score to the member and GuildScore to
        // the guild.
        now.member->Score += row->Score;
        now.guildRecord->Score += row->GuildScore;
        now.member->NowQuest.reset();
        // A hand-in also moves the guild's own quest on by one, when the guild has one with quest
        // data.
        if (now.guildRecord->NowQuest && now.guildRecord->NowQuest->QuestData)
            ++now.guildRecord->NowQuest->QuestData->Value;
        // Made as an array, so the reply carries an empty list and not null when the quest has no
        // drop.
        ordered_json items = ordered_json::array();
        if (const auto questRow = row->QuestStaticData(); !questRow->Drop.empty())
            DevPet::GiveDrop(account, store, questRow->Drop, items);
        // Comes after the changes to both records, so the scores, the cleared quest and the guild
        // quest's progress are stored in one write.
        now.Put(store);
        return DevReply::Object({{"GInfo", JsonSerializer::SerializeToJson(*now.guildRecord)},
                                 {"MInfo", JsonSerializer::SerializeToJson(*now.member)},
                                 {"Items", items}});
    });
}

DevReply MemberRank(const DevReader&, DevAccount& account, DevStore& store) {
    return OnWeek(account, store, false, [&](WeekRecords& now) {
        Game::GuildActivityQuestMemberRankData ranking;
        // The state holds members of different guilds, hence the filter. OnWeek has already put
        // the caller's record there, so the caller is listed even before taking a quest.
        for (const auto& [id, entry] : now.state["Members"].items())
            if (auto member = JsonSerializer::Deserialize<GuildActivityQuest_MemberInfo>(entry))
                if (member->Guild == account.guild) ranking.List.push_back(std::move(member));
        ranking.Sort();
        return DevReply::Object(JsonSerializer::SerializeToJson(ranking));
    });
}

DevReply WorldRank(const DevReader&, DevAccount& account, DevStore& store) {
    return OnWeek(account, store, false, [&](WeekRecords& now) {
        Game::GuildActivityQuestGuildRankData ranking;
        // Only guilds with a record this week can appear; a guild gets one on its first request.
        for (const auto& [id, entry] : now.state["Guilds"].items())
            if (auto guild = JsonSerializer::Deserialize<GuildActivityQuest_GuildInfo>(entry))
                ranking.List.push_back(std::move(guild));
        // Guilds with equal scores keep the order of the state, and each still gets a place of its
        // own.
        std::stable_sort(ranking.List.begin(), ranking.List.end(),
                         [](const auto& a, const auto& b) { return a->Score > b->Score; });
        // Done before the list is cut, so a guild beyond the cut still learns its place: index 41
        // gives MyRank 42.
        for (std::size_t i = 0; i < ranking.List.size(); ++i)
            if (ranking.List[i]->Guild == account.guild) ranking.MyRank = static_cast<int>(i) + 1;
        if (ranking.List.size() > GuildActivityQuestManager::WorldRankDataCount)
            ranking.List.resize(GuildActivityQuestManager::WorldRankDataCount);
        return DevReply::Object(JsonSerializer::SerializeToJson(ranking));
    });
}

// A new week for the guild: its record and its members' records drawn again.
DevReply GMReset(const DevReader&, DevAccount& account, DevStore& store) {
    const auto guilds = GuildHandler::LoadGuilds(store);
    const ordered_json* guild = GuildOf(guilds, account);
    if (!guild) return DevReply::Object({{Game::GuildManager::GuildError, "the account is in no guild"}});
    const int week = Week(account);
    ordered_json state = Load(store, week);
    state["Guilds"].erase(account.guild);
    // Erasing from an ordered object moves the entries behind it, so the loop goes on from the
    // iterator that erase returns and asks for end() again on each pass.
    for (auto it = state["Members"].begin(); it != state["Members"].end();)
        if (it->value("Guild", "") == account.guild)
            it = state["Members"].erase(it);
        else
            ++it;
    // The erased guild now counts as new and is drawn at once, before the save. Member records are
    // not made here; MemberRecord makes them when the members next send a request.
    const auto record = GuildRecord(state, *guild, week);
    Save(store, state);
    return DevReply::Object(JsonSerializer::SerializeToJson(*record));
}

} // namespace

// WithAccount adapts the functions above to the table; GMReset alone is also wrapped in GmOnly.
void GuildActivityQuestHandler::Register(DevRouteTable& table) {
    table.Add(GuildActivityQuestManager::QueryGuildActivityQuestRoute, WithAccount(&QueryGuild));
    table.Add(GuildActivityQuestManager::QueryMemberActivityQuestRoute, WithAccount(&QueryMember));
    table.Add(GuildActivityQuestManager::MemberGetQeustRoute, WithAccount(&Take));
    table.Add(GuildActivityQuestManager::GiveUpQuestRoute, WithAccount(&GiveUp));
    table.Add(GuildActivityQuestManager::ResetQeustRoute, WithAccount(&Reset));
    table.Add(GuildActivityQuestManager::ResolveQuestRoute, WithAccount(&Resolve));
    table.Add(GuildActivityQuestManager::QueryMemberGuildRankRoute, WithAccount(&MemberRank));
    table.Add(GuildActivityQuestManager::QueryGuildWorldRankRoute, WithAccount(&WorldRank));
    table.Add(GuildActivityQuestManager::GMResetQeustRoute, WithAccount(GmOnly(&GMReset)));
}

} // namespace devserver
