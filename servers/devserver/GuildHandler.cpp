/*
 * Answers the dev server's guild routes: founding, joining, ranks, check-ins, levels and a few GM
 * tools. A handler parses the whole guild list from the store's text, edits that copy in memory
 * and writes it back whole, so a guild change that isn't followed by Save is lost. Routes on the
 * player's own guild run through InGuildRule, which loads the state, finds the guild and checks
 * the rank first; the others load the state themselves. Membership is held twice, in the guild's
 * Members and the account's guild field, and so are open requests, in the guild's Joins and the
 * account's guildState. Both sides have to change together, which Enter and dropJoin do for joins
 * and requests.
 */
#include "devserver/GuildHandler.h"

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/PublicVariableStaticData.h"
#include "devserver/AccountHandler.h"
#include "devserver/DevClock.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevPet.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "devserver/NewStoreHandler.h"
#include "engine/ui/Utf8.h"
#include "guilds/GuildManager.h"
#include "guilds/data/GuildStaticData.h"
#include "items/data/ItemStaticData.h"

namespace devserver {

using Game::GuildManager;
using nlohmann::ordered_json;

namespace {

// ---- the store: {"Next": number, "Guilds": [guild]}; a guild is the client's record with "Members" (account
// ids, leader first), "Joins" (account ids asking) and "Checkins" (today's ids, with "CheckinDay") ----

constexpr int kSeedLevel = 2;

// The state used until a saved one exists. The create route also copies its first guild as a
// template, so a key added to the record here reaches newly founded guilds too.
ordered_json Seed() {
    auto guild = [](const char* id, const char* name, const char* leader, const char* leaderName, int examine,
                    int level, int point, std::vector<std::string> members) {
        // The braces become a JSON object because each inner pair starts with a string. Empty
        // lists are spelled ordered_json::array(), since a bare {} would make null, not an empty
        // array.
        return ordered_json{{"_id", id},
                            {"GuildName", name},
                            {"LeaderName", leaderName},
                            {"Leader", leader},
                            {"ViceLeader", ""},
                            {"ExamineType", examine},
                            {"Description", ""},
                            {"Announce", ""},
                            {"Icon", "Guild_Sign_01-Guild_Frame_01-Guild_BG_01"},
                            {"Point", point},
                            {"BPoint", 126000},
                            {"Level", level},
                            {"IsSystemGuild", false},
                            {"Skills", {0, 0, 0, 0}},
                            {"Members", members},
                            {"Joins", ordered_json::array()},
                            {"Checkins", ordered_json::array()},
                            {"CheckinDay", 0},
                            {"LastdayCheckins", 0}};
    };
    // Next is the number of the next guild id; G1 and G2 are taken, so it starts at 3. The two
    // guilds cover two join policies: G1 has ExamineType 1 and takes a player at once, G2 has 0
    // and collects requests.
    return {{"Next", 3},
            {"Guilds",
             {guild("G1", "Lantern Hall", "GM-2", "Wren", 1, kSeedLevel, 120, {"GM-2", DevStore::KnownAccountID}),
              guild("G2", "Iron Circle", "GM-3", "Brann", 0, 3, 4000, {"GM-3", "GM-4", "GM-5"})}}};
}

ordered_json Load(const DevStore& store) {
    return GuildHandler::LoadGuilds(store);
}

void Save(DevStore& store, const ordered_json& state) {
    GuildHandler::SaveGuilds(store, state);
}

// A guild name as the creation page counts it: more than MinNameLength and at most MaxNameLength UTF-16 units.
bool NameFits(const std::string& name) {
    // The length is in UTF-16 units, not bytes: an accented letter of two UTF-8 bytes counts as 1,
    // an emoji of four bytes as 2.
    const std::size_t length = eng::ui::utf8::Utf16Length(name);
    return length > GuildHandler::MinNameLength && length <= GuildHandler::MaxNameLength;
}

// Returns a pointer into `state`, so it lives no longer than that object, and adding or erasing
// guilds can leave it dangling. Null means that no guild has this id.
ordered_json* FindGuild(ordered_json& state, const std::string& id) {
    for (auto& guild : state["Guilds"])
        if (guild.value("_id", "") == id) return &guild;
    return nullptr;
}

// The member limit follows the guild's level through the static table; a level without a row falls
// back to the manager's fixed count. Callers compare with >=, so a guild holding exactly this many
// members is full.
int Capacity(const ordered_json& guild) {
    const auto row = Game::GuildStaticData::GetStaticData(guild.value("Level", 1));
    return row ? row->MemberCount : GuildManager::MemberCount;
}

// The record the client reads: the guild without the server's lists, with its member count.
ordered_json Record(const ordered_json& guild) {
    // Works on a copy, so erasing the lists below leaves the stored guild whole. Count has to be
    // taken from the members before that; callers build the record after their changes so that it
    // shows the new count and fields.
    ordered_json record = guild;
    record["Count"] = guild["Members"].size();
    for (const char* key : {"Members", "Joins", "Checkins", "CheckinDay", "LastdayCheckins"})
        record.erase(key);
    return record;
}

// True for the leader and the vice leader. An empty ViceLeader means that the post is vacant, and
// the check for it keeps an empty id from matching a vacant post.
bool IsLeaders(const ordered_json& guild, const std::string& id) {
    return id == guild.value("Leader", "") ||
           (!guild.value("ViceLeader", "").empty() && id == guild.value("ViceLeader", ""));
}

// The guild is const here, so Members must already be present: indexing a const JSON object
// doesn't create a missing key.
bool HasMember(const ordered_json& guild, const std::string& id) {
    for (const auto& member : guild["Members"])
        if (member == id) return true;
    return false;
}

// Rebuilds the list without the id, which drops duplicates as well and keeps the order of the
// rest. An id that isn't in the list changes nothing. The list is replaced, so code looping over
// the same list needs its own copy.
void Remove(ordered_json& list, const std::string& id) {
    ordered_json kept = ordered_json::array();
    for (const auto& entry : list)
        if (entry != id) kept.push_back(entry);
    list = std::move(kept);
}

// The account's own guild notes, kept as JSON text: Requests holds the guild ids asked, Rewarded
// the day of the last check-in reward. Text that doesn't parse, or isn't an object, reads as an
// empty object rather than throwing. The result is a copy; a change counts once it is dumped back
// into guildState.
ordered_json AccountState(const DevAccount& account) {
    auto state = ordered_json::parse(account.guildState, nullptr, false);
    return state.is_object() ? state : ordered_json::object();
}

// The game clock's day number (days since 1970).
int Today() {
    // Whole division, so the day turns at midnight UTC: second 172799 is still day 1, second
    // 172800 is day 2.
    return static_cast<int>(DevClock::UtcNow().ToUnixSeconds() / 86400);
}

// Starts a new check-in day for the guild when the day changed.
void RollDay(ordered_json& guild) {
    // A second call on the same day does nothing, so callers may roll freely before they read or
    // change the lists.
    if (guild.value("CheckinDay", 0) == Today()) return;
    // The old list counts as yesterday's only if it was made on the day just before. With
    // CheckinDay 20000 and three check-ins, a roll on day 20001 stores 3, while one on day 20002
    // stores 0. This has to come before the list is emptied and the day overwritten.
    guild["LastdayCheckins"] = guild.value("CheckinDay", 0) == Today() - 1 ? guild["Checkins"].size() : 0;
    guild["Checkins"] = ordered_json::array();
    guild["CheckinDay"] = Today();
}

// Checkined comes from the guild's list and Rewarded from the account's own notes, so the two can
// differ once a player changes guild within a day. The default of -1 matches no present day, so an
// account without a reward reads as not rewarded. The guild must be rolled to today first, or
// Checkins would be an older day's list.
ordered_json CheckinRecord(const DevAccount& account, const ordered_json& guild) {
    const bool checked =
        std::find(guild["Checkins"].begin(), guild["Checkins"].end(), account.id) != guild["Checkins"].end();
    return {{"AID", account.id},
            {"Guild", account.guild},
            {"Day", Today()},
            {"Checkined", checked},
            {"Rewarded", AccountState(account).value("Rewarded", -1) == Today()}};
}

// Takes the guild by reference because it may start a new day in it; the caller has to save the
// state afterwards for that to last.
ordered_json CheckinResult(const DevAccount& account, ordered_json& guild, ordered_json items) {
    RollDay(guild);
    return {{"CheckinData", CheckinRecord(account, guild)},
            {"AllCheckinList", guild["Checkins"]},
            {"AllLastdayCheckinCount", guild.value("LastdayCheckins", 0)},
            {"Items", std::move(items)}};
}

// An id with no account in the store, as a seeded member may be, still gets a small made-up
// record, so member and request lists keep a row for it.
ordered_json MemberInfo(DevStore& store, const std::string& id) {
    if (DevAccount* member = store.Find(id)) return AccountHandler::InfoOf(*member);
    return {{"_id", id}, {"Name", "Member " + id}, {"Level", 10}};
}

ordered_json AccountList(DevStore& store, const ordered_json& ids) {
    ordered_json accounts = ordered_json::array();
    for (const auto& id : ids)
        accounts.push_back(MemberInfo(store, id.get<std::string>()));
    return {{"Accounts", accounts}};
}

// Puts the account in the guild (taking its open requests back).
void Enter(DevAccount& account, ordered_json& state, ordered_json& guild) {
    // `guild` has to be an element of `state`, not a copy, or the new member would be missing from
    // what is saved. Callers check beforehand that the account has no guild and that there is
    // room; nothing is checked here, and the caller saves.
    guild["Members"].push_back(account.id);
    account.guild = guild.value("_id", "");
    // Joining one guild withdraws the requests at all of them, so no other leader can still
    // confirm this player. The account's Requests list is emptied to match, while its other notes,
    // such as Rewarded, are kept.
    for (auto& other : state["Guilds"])
        Remove(other["Joins"], account.id);
    auto own = AccountState(account);
    own["Requests"] = ordered_json::array();
    account.guildState = own.dump();
}

// A join: at once for an open guild (the guild's record), a request for a checked one (an empty record).
DevReply Join(DevAccount& account, DevStore& store, const std::string& guildId) {
    // The refusals run before anything is changed, so a failed join leaves both the account and
    // the guild list as they were.
    if (!account.guild.empty()) return DevReply::Error(GuildManager::HaveGuildError, "the account is in a guild");
    auto state = Load(store);
    ordered_json* guild = FindGuild(state, guildId);
    if (!guild) return DevReply::Error(GuildManager::GuildError, "no such guild");
    const int policy = guild->value("ExamineType", 0);
    if (policy == 2) return DevReply::Error(GuildManager::GuildJoinNotAllowError, "the guild takes no one");
    // Fullness is tested before the policy splits the paths, so a full guild takes no new requests
    // either.
    if (static_cast<int>((*guild)["Members"].size()) >= Capacity(*guild))
        return DevReply::Error(GuildManager::GuildError, "the guild is full");
    // ExamineType 1 takes the player now. The record is built after Enter so that its Count
    // includes the new member.
    if (policy == 1) {
        Enter(account, state, *guild);
        const auto record = Record(*guild);
        Save(store, state);
        return DevReply::Object(record);
    }
    auto own = AccountState(account);
    if (!own.contains("Requests")) own["Requests"] = ordered_json::array();
    // Asking the same guild again adds nothing and gets the same empty reply as the first time.
    // The request limit is thus tested for a new guild alone, and the two lists gain their entries
    // together.
    if (std::find(own["Requests"].begin(), own["Requests"].end(), guildId) == own["Requests"].end()) {
        if (own["Requests"].size() >= static_cast<std::size_t>(GuildManager::MaxJoinRequest))
            return DevReply::Error(GuildManager::GuildError, "too many open requests");
        own["Requests"].push_back(guildId);
        (*guild)["Joins"].push_back(account.id);
    }
    account.guildState = own.dump();
    Save(store, state);
    return DevReply::Object(ordered_json::object());
}

// The routes that need the account's guild and, for `manage`, its leader or vice leader.
using GuildAction =
    std::function<DevReply(const DevReader&, DevAccount&, DevStore&, ordered_json& state, ordered_json& guild)>;
// Builds a handler that does the common work and then runs `action`. The action gets `guild` as a
// reference into `state`, which lives for this one call, so neither may be kept. Nothing is saved
// here: an action that changes either has to call Save itself, and one that returns an error
// without saving drops its edits to the guilds.
DevAccountHandler InGuildRule(bool manage, GuildAction action) {
    return [manage, action = std::move(action)](const DevReader& request, DevAccount& account, DevStore& store) {
        if (account.guild.empty()) return DevReply::Error("NoGuild", "the account is in no guild");
        auto state = Load(store);
        ordered_json* guild = FindGuild(state, account.guild);
        if (!guild) return DevReply::Error("NoGuild", "the account's guild is gone");
        if (manage && !IsLeaders(*guild, account.id))
            return DevReply::Error(GuildManager::PermissionCheckError, "only the leaders may");
        return action(request, account, store, state, *guild);
    };
}

// The plain form for most routes. InGuildRule stays separate so that the GM routes can put GmOnly
// between WithAccount and the guild lookup.
DevRouteHandler InGuild(bool manage, GuildAction action) {
    return WithAccount(InGuildRule(manage, std::move(action)));
}

// `from` counts matching guilds, not pages: with no name and from = 5 the result starts at the
// sixth guild. With a name, guilds that don't match are passed over before counting. The match is
// a case-sensitive part of the name, and the list stops at QueryGuildCount records.
ordered_json Page(ordered_json& state, std::size_t from, const std::string& name) {
    ordered_json guilds = ordered_json::array();
    std::size_t index = 0;
    for (const auto& guild : state["Guilds"]) {
        if (!name.empty() && guild.value("GuildName", "").find(name) == std::string::npos) continue;
        if (index++ < from) continue;
        if (guilds.size() >= static_cast<std::size_t>(GuildManager::QueryGuildCount)) break;
        guilds.push_back(Record(guild));
    }
    return guilds;
}

// An account can still hold the id of a guild that has since been deleted, because deletion
// doesn't touch the askers' notes. Such ids are left out of the list here.
ordered_json Requests(const DevAccount& account, ordered_json& state) {
    ordered_json list = ordered_json::array();
    const auto own = AccountState(account);
    if (own.contains("Requests"))
        for (const auto& id : own["Requests"])
            if (const ordered_json* guild = FindGuild(state, id.get<std::string>())) list.push_back(Record(*guild));
    return list;
}

} // namespace

void GuildHandler::Register(DevRouteTable& table) {
    table.Add(GuildManager::CreateRoute,
              WithAccount([](const DevReader& request, DevAccount& account, DevStore& store) {
                  // The checks on guild and name stand before the payment, so a refused name costs
                  // no gold. PayGold comes last among them because nothing after it refuses.
                  if (!account.guild.empty())
                      return DevReply::Error(GuildManager::HaveGuildError, "the account is in a guild");
                  const std::string name = request.Text("GuildName");
                  if (!NameFits(name)) return DevReply::Error(GuildManager::NameFilterError, "the name is refused");
                  auto state = Load(store);
                  // Names are compared exactly, so two that differ in case count as different.
                  for (const auto& guild : state["Guilds"])
                      if (guild.value("GuildName", "") == name)
                          return DevReply::Error("E11000", std::string(GuildManager::NameTakenText) + ": the name");
                  if (!DevPet::PayGold(account, Game::PublicVariableStaticData::CreateGuildGold()))
                      return DevReply::Error(GuildManager::GuildError, "Gold not enough");
                  // Numbers go up and aren't reused after a deletion, so an old id in an account's
                  // notes can't point to a newer guild. From the seeded state the first guild
                  // founded is G3 and Next becomes 4.
                  const int number = state.value("Next", 3);
                  state["Next"] = number + 1;
                  // Fields not set below, such as ViceLeader, Skills and the empty Joins and
                  // Checkins, come from the seed guild. A seed field that shouldn't pass to a new
                  // guild has to be overwritten here, as Level and Point are.
                  auto guild = Seed()["Guilds"][0];
                  guild["_id"] = "G" + std::to_string(number);
                  guild["GuildName"] = name;
                  guild["Leader"] = account.id;
                  guild["LeaderName"] = account.name;
                  guild["Level"] = 1;
                  guild["Point"] = 0;
                  guild["Icon"] = request.Text("Icon");
                  guild["Description"] = request.Text("Description");
                  guild["ExamineType"] = request.Int("ExamineType", 0, {0, 2});
                  // The seed's members are dropped and the list is left empty, since Enter adds
                  // the founder; adding the account here too would list it twice.
                  guild["Members"] = ordered_json::array();
                  state["Guilds"].push_back(guild);
                  // push_back stored a copy, so Enter must work on the element inside the state.
                  // Changes to the local `guild` from here on would not be saved.
                  Enter(account, state, state["Guilds"].back());
                  const auto record = Record(state["Guilds"].back());
                  Save(store, state);
                  return DevReply::Object({{"Account", AccountHandler::InfoOf(account)}, {"Guild", record}});
              }));
    table.Add(GuildManager::DeleteGuildRoute, InGuild(true, [](const DevReader&, DevAccount& account, DevStore& store,
                                                               ordered_json& state, ordered_json& guild) {
                  // InGuild lets the vice leader through as well, so the leader alone is checked
                  // for here.
                  if (account.id != guild.value("Leader", ""))
                      return DevReply::Error(GuildManager::LeaderError, "only the leader may");
                  // The members' own guild fields have to be cleared while the list still exists;
                  // otherwise they would name a guild that is gone and keep the accounts from
                  // joining another. Ids without an account are skipped.
                  for (const auto& id : guild["Members"])
                      if (DevAccount* member = store.Find(id.get<std::string>())) member->guild.clear();
                  // The id is copied out first because erasing shifts the array that `guild`
                  // refers into. From remove_if on, `guild` must not be used.
                  const std::string id = guild.value("_id", "");
                  auto& guilds = state["Guilds"];
                  guilds.erase(std::remove_if(guilds.begin(), guilds.end(),
                                              [&id](const ordered_json& g) { return g.value("_id", "") == id; }),
                               guilds.end());
                  Save(store, state);
                  return DevReply::Empty();
              }));
    table.Add(GuildManager::JoinRoute, WithAccount([](const DevReader& request, DevAccount& account, DevStore& store) {
                  return Join(account, store, request.Text("_id"));
              }));
    table.Add(GuildManager::JoinTargetAccountGuildRoute,
              WithAccount([](const DevReader& request, DevAccount& account, DevStore& store) {
                  // TargetAID is looked up as a player's name, not as an account id. The join then
                  // follows the same rules as one by guild id.
                  DevAccount* target = store.FindByName(request.Text("TargetAID"));
                  if (!target) return DevReply::Error(GuildManager::GuildError, "no such player");
                  if (target->guild.empty())
                      return DevReply::Error(GuildManager::GuildError, "the player has no guild");
                  return Join(account, store, target->guild);
              }));
    // Open to each member, not just the leaders; answering the requests needs rank.
    table.Add(GuildManager::QueryGuildJoinRequestRoute,
              InGuild(false, [](const DevReader&, DevAccount&, DevStore& store, ordered_json&, ordered_json& guild) {
                  return DevReply::Object(AccountList(store, guild["Joins"]));
              }));
    table.Add(GuildManager::QueryAccountJoinRequestRoute,
              WithAccount([](const DevReader& request, DevAccount& account, DevStore& store) {
                  // A member (one an open guild has just taken, or one whose request was confirmed) is told so:
                  // the join page then takes the player into the guild.
                  if (!account.guild.empty())
                      return DevReply::Error(GuildManager::HaveGuildError, "the account is in a guild");
                  auto state = Load(store);
                  // QueryStep is the number of guilds to skip, passed straight to Page.
                  const auto step = static_cast<std::size_t>(request.Int("QueryStep", 0, {0, 1000000}));
                  return DevReply::Object({{"Guilds", Page(state, step, "")}, {"Requests", Requests(account, state)}});
              }));
    table.Add(GuildManager::QueryAccountJoinRequestByNameRoute,
              WithAccount([](const DevReader& request, DevAccount& account, DevStore& store) {
                  auto state = Load(store);
                  const std::string name = request.Text("GuildName");
                  // An empty name is refused because Page would take it as no filter and list all
                  // guilds.
                  if (name.empty()) return DevReply::Error(GuildManager::GuildError, "no name to search");
                  return DevReply::Object({{"Guilds", Page(state, 0, name)}, {"Requests", Requests(account, state)}});
              }));
    // Withdraws one request on both sides: the guild's Joins and, if the account exists, its own
    // Requests. An id that never asked leaves both as they were. It doesn't save, so that the
    // route for all requests can call it in a loop and save once.
    auto dropJoin = [](DevStore& store, ordered_json& guild, const std::string& id) {
        Remove(guild["Joins"], id);
        if (DevAccount* asker = store.Find(id)) {
            auto own = AccountState(*asker);
            if (own.contains("Requests")) Remove(own["Requests"], guild.value("_id", ""));
            asker->guildState = own.dump();
        }
    };
    table.Add(GuildManager::DeleteGuildJoinRequestRoute,
              InGuild(true, [dropJoin](const DevReader& request, DevAccount&, DevStore& store, ordered_json& state,
                                       ordered_json& guild) {
                  dropJoin(store, guild, request.Text("JoinID"));
                  Save(store, state);
                  return DevReply::Object(AccountList(store, guild["Joins"]));
              }));
    table.Add(GuildManager::DeleteGuildJoinRequestAllRoute,
              InGuild(true, [dropJoin](const DevReader&, DevAccount&, DevStore& store, ordered_json& state,
                                       ordered_json& guild) {
                  // Loops over a copy because dropJoin replaces guild["Joins"] on each pass. The
                  // parentheses matter: braces could wrap the array in another array instead of
                  // copying it.
                  for (const auto& id : ordered_json(guild["Joins"]))
                      dropJoin(store, guild, id.get<std::string>());
                  Save(store, state);
                  return DevReply::Object(AccountList(store, guild["Joins"]));
              }));
    // The player takes back their own request. They needn't be in a guild, so this route finds the
    // guild itself and needs no rank. A guild that exists but wasn't asked still gets the empty
    // reply.
    table.Add(GuildManager::DeleteAccountJoinRequestRoute,
              WithAccount([dropJoin](const DevReader& request, DevAccount& account, DevStore& store) {
                  auto state = Load(store);
                  ordered_json* guild = FindGuild(state, request.Text("Guild"));
                  if (!guild) return DevReply::Error(GuildManager::JoinNotExistError, "no such request");
                  dropJoin(store, *guild, account.id);
                  Save(store, state);
                  return DevReply::Empty();
              }));
    // Accepts one asker. The id must be in Joins, so a leader can't pull in a player who never
    // asked. The guild's ExamineType isn't consulted, so requests made before a policy change can
    // still be confirmed.
    auto confirm = [](DevStore& store, ordered_json& state, ordered_json& guild, const std::string& id) {
        DevAccount* asker = store.Find(id);
        const auto& joins = guild["Joins"];
        if (!asker || std::find(joins.begin(), joins.end(), id) == joins.end())
            return DevReply::Error(GuildManager::JoinNotExistError, "no such request");
        if (!asker->guild.empty()) {
            // The stale request is removed although the reply is an error, which is why the
            // callers save whatever the outcome.
            Remove(guild["Joins"], id);
            return DevReply::Error(GuildManager::HaveGuildError, "the player is in a guild");
        }
        if (static_cast<int>(guild["Members"].size()) >= Capacity(guild))
            return DevReply::Error(GuildManager::GuildError, "the guild is full");
        Enter(*asker, state, guild);
        return DevReply::Empty();
    };
    table.Add(GuildManager::ConfirmJoinRoute,
              InGuild(true, [confirm](const DevReader& request, DevAccount&, DevStore& store, ordered_json& state,
                                      ordered_json& guild) {
                  auto reply = confirm(store, state, guild, request.Text("JoinID"));
                  Save(store, state);
                  return reply;
              }));
    table.Add(GuildManager::ConfirmJoinAllRoute, InGuild(true, [confirm](const DevReader&, DevAccount&, DevStore& store,
                                                                         ordered_json& state, ordered_json& guild) {
                  // Again a copy, since Enter and confirm shrink Joins. Replies for single askers
                  // are dropped: once the guild is full, the remaining requests stay in Joins and
                  // so show up in the list returned.
                  for (const auto& id : ordered_json(guild["Joins"]))
                      confirm(store, state, guild, id.get<std::string>());
                  Save(store, state);
                  return DevReply::Object(AccountList(store, guild["Joins"]));
              }));
    // Promotion is one step up: a member becomes the vice leader, the vice leader the leader (the member page's
    // confirmation promises the leadership for the vice leader's row). Appoint and Inherit make the leader. A new
    // leader leaves the old one a plain member.
    auto role = [](const char* field, bool inherit, bool stepUp) {
        // Inherit is open to plain members, as it is how one takes over from an absent leader, so
        // the rank check is off for it. The action captures `field` as a pointer, which holds
        // because the callers pass string literals.
        return InGuild(!inherit, [field, inherit, stepUp](const DevReader& request, DevAccount& account,
                                                          DevStore& store, ordered_json& state, ordered_json& guild) {
            // For Inherit the member is the caller, whatever the request says; the other two
            // routes name someone else by MemberID.
            const std::string member = inherit ? account.id : request.Text("MemberID");
            // Compared as std::string because == on two char pointers would compare addresses. The
            // test for an empty member keeps a missing MemberID from matching a vacant vice leader
            // post.
            const bool toLeader = std::string(field) == "Leader" ||
                                  (stepUp && !member.empty() && member == guild.value("ViceLeader", ""));
            // A vice leader may name a new vice leader but not a leader. Promoting their own row
            // counts as a step to leader, so it is refused here too.
            if (!inherit && toLeader && account.id != guild.value("Leader", ""))
                return DevReply::Error(GuildManager::LeaderError, "only the leader may");
            if (!HasMember(guild, member)) return DevReply::Error(GuildManager::GuildError, "no such member");
            if (member == guild.value("Leader", ""))
                return DevReply::Error(GuildManager::AppointIsLeaderError, "the member leads already");
            if (inherit) {
                DevAccount* leader = store.Find(guild.value("Leader", ""));
                const auto days = GuildManager::InheritDays;
                // The limit itself still refuses: were InheritDays 3, a leader last seen exactly
                // 259200 seconds ago would keep the post, and one second more would free it. A
                // leader with no account in the store doesn't block the takeover.
                if (leader && DevClock::UtcNow().ToUnixSeconds() - leader->lastLogin.ToUnixSeconds() <= days * 86400LL)
                    return DevReply::Error(GuildManager::InheritDaysError, "the leader was here lately");
            }
            if (toLeader) {
                // Frees the vice leader post when its holder moves up, so one member never holds
                // both through this route.
                if (guild.value("ViceLeader", "") == member) guild["ViceLeader"] = "";
                guild["Leader"] = member;
                DevAccount* leader = store.Find(member);
                guild["LeaderName"] = leader ? leader->name : "Member " + member;
            } else {
                // The post holds one id, so a former vice leader becomes a plain member by being
                // overwritten.
                guild["ViceLeader"] = member;
            }
            const auto record = Record(guild);
            Save(store, state);
            return DevReply::Object(record);
        });
    };
    table.Add(GuildManager::PromotionRoute, role("ViceLeader", false, true));
    table.Add(GuildManager::AppointRoute, role("Leader", false, false));
    table.Add(GuildManager::InheritRoute, role("Leader", true, false));
    table.Add(GuildManager::KickMemberRoute,
              InGuild(true, [](const DevReader& request, DevAccount& account, DevStore& store, ordered_json& state,
                               ordered_json& guild) {
                  const std::string member = request.Text("MemberID");
                  // Kicking oneself gets the same reply as naming a stranger; a player goes
                  // through the leave route instead.
                  if (!HasMember(guild, member) || member == account.id)
                      return DevReply::Error(GuildManager::GuildError, "no such member");
                  if (IsLeaders(guild, member) && account.id != guild.value("Leader", ""))
                      return DevReply::Error(GuildManager::PermissionCheckError, "the vice leader keeps the leaders");
                  if (member == guild.value("Leader", ""))
                      return DevReply::Error(GuildManager::LeaderError, "the leader stays");
                  Remove(guild["Members"], member);
                  // A kicked vice leader has to lose the post as well, or IsLeaders would go on
                  // matching an id that is no longer a member.
                  if (guild.value("ViceLeader", "") == member) guild["ViceLeader"] = "";
                  if (DevAccount* kicked = store.Find(member)) kicked->guild.clear();
                  const auto record = Record(guild);
                  Save(store, state);
                  return DevReply::Object(record);
              }));
    table.Add(GuildManager::QueryAllMemberRoute,
              InGuild(false, [](const DevReader&, DevAccount& account, DevStore& store, ordered_json& state,
                                ordered_json& guild) {
                  ordered_json members = ordered_json::array();
                  for (const auto& id : guild["Members"])
                      members.push_back(MemberInfo(store, id.get<std::string>()));
                  // May start a new check-in day in the guild, which is why a route that otherwise
                  // just reads has to save.
                  auto checkin = CheckinResult(account, guild, ordered_json::array());
                  const auto record = Record(guild);
                  Save(store, state);
                  return DevReply::Object({{"Guild", record}, {"Members", members}, {"CheckinResult", checkin}});
              }));
    table.Add(GuildManager::LeaveGuildRoute, InGuild(false, [](const DevReader&, DevAccount& account, DevStore& store,
                                                               ordered_json& state, ordered_json& guild) {
                  // The leader may go only as the last member; with two members left, size 2 is
                  // more than 1 and the leave is refused.
                  if (account.id == guild.value("Leader", "") && guild["Members"].size() > 1)
                      return DevReply::Error(GuildManager::LeaderError, "the leader hands the guild on first");
                  Remove(guild["Members"], account.id);
                  // The post, the member list and the account's field are cleared together, as for
                  // a kick.
                  if (guild.value("ViceLeader", "") == account.id) guild["ViceLeader"] = "";
                  account.guild.clear();
                  Save(store, state);
                  return DevReply::Empty();
              }));
    table.Add(GuildManager::UpdateGuildInfoRoute,
              InGuild(true, [](const DevReader& request, DevAccount&, DevStore& store, ordered_json& state,
                               ordered_json& guild) {
                  // A key for which CheckedText yields no value leaves that field alone, so a
                  // request may change one text without resending the others.
                  for (const char* key : {"Description", "Announce", "Icon"})
                      if (const auto text = request.CheckedText(key, {0, 200})) guild[key] = *text;
                  const auto record = Record(guild);
                  Save(store, state);
                  return DevReply::Object(record);
              }));
    table.Add(GuildManager::UpdateGuildExamineTypeRoute,
              InGuild(true, [](const DevReader& request, DevAccount&, DevStore& store, ordered_json& state,
                               ordered_json& guild) {
                  // Requests already open are kept whatever the new type; they wait to be
                  // confirmed or dropped.
                  guild["ExamineType"] = request.Int("ExamineType", 0, {0, 2});
                  const auto record = Record(guild);
                  Save(store, state);
                  return DevReply::Object(record);
              }));
    table.Add(GuildManager::LevelUpRoute, InGuild(true, [](const DevReader&, DevAccount&, DevStore& store,
                                                           ordered_json& state, ordered_json& guild) {
                  const int level = guild.value("Level", 1);
                  const auto row = Game::GuildStaticData::GetStaticData(level);
                  // The current level's row holds the price of the next level. A level without a
                  // row, or whose row has no next level, can't rise.
                  if (!row || !row->NextLevel()) return DevReply::Error(GuildManager::GuildError, "the top level");
                  if (guild.value("Point", 0) < row->Cost)
                      return DevReply::Error(GuildManager::GuildError, "not enough guild points");
                  // Having exactly the cost is enough. With 500 points and a Cost of 300, the
                  // guild keeps 200 and goes up one level.
                  guild["Point"] = guild.value("Point", 0) - row->Cost;
                  guild["Level"] = level + 1;
                  const auto record = Record(guild);
                  Save(store, state);
                  return DevReply::Object(record);
              }));
    table.Add(GuildManager::SkillLevelUpRoute,
              InGuild(true, [](const DevReader& request, DevAccount& account, DevStore& store, ordered_json& state,
                               ordered_json& guild) {
                  // The default of -1 stands for a missing index and is refused on the next line.
                  const int index = request.Int("SkillIndex", -1, {-1, 4});
                  if (index < 0) return DevReply::Error(GuildManager::GuildError, "no such skill");
                  // A reference into the guild, used again below to store the new level.
                  // ordered_json keeps an object's keys in a vector, so adding a new key to
                  // `guild` in between could invalidate it; assigning Point is fine because that
                  // key is already in the record.
                  auto& skills = guild["Skills"];
                  // Records start with four skills, indexes 0 to 3, so index 4 first adds a fifth
                  // at level 0. The added entry is saved only if the level-up goes through.
                  while (static_cast<int>(skills.size()) <= index)
                      skills.push_back(0);
                  // In a guild of level 2, a skill at 1 may rise to 2, but one at 2 is refused
                  // until the guild itself rises.
                  const int level = skills[static_cast<std::size_t>(index)].get<int>();
                  // A skill rises no higher than the guild's level, and only to a level with a row.
                  if (level >= guild.value("Level", 1) || !Game::GuildStaticData::GetStaticData(level + 1))
                      return DevReply::Error(GuildManager::GuildError, "the skill is at its top");
                  const int cost = Game::GuildStaticData::GetSkillLevelUpCost(level);
                  if (guild.value("Point", 0) < cost)
                      return DevReply::Error(GuildManager::GuildError, "not enough guild points");
                  guild["Point"] = guild.value("Point", 0) - cost;
                  skills[static_cast<std::size_t>(index)] = level + 1;
                  const auto record = Record(guild);
                  Save(store, state);
                  // The client takes the reply's store state as the account's whole shop state.
                  return DevReply::Object({{"AccountInfo", AccountHandler::InfoOf(account)},
                                           {"GuildData", record},
                                           {"StoreProducts", NewStoreHandler::StoreProductsOf(account)}});
              }));
    table.Add(GuildManager::GetCheckinRewardRoute,
              InGuild(false, [](const DevReader&, DevAccount& account, DevStore& store, ordered_json& state,
                                ordered_json& guild) {
                  // Has to run before the search, or yesterday's list would refuse today's
                  // check-in.
                  RollDay(guild);
                  auto& checkins = guild["Checkins"];
                  // This return skips Save without losing a roll: finding the account means that
                  // the list wasn't just emptied, so the day hadn't changed.
                  if (std::find(checkins.begin(), checkins.end(), account.id) != checkins.end())
                      return DevReply::Error(GuildManager::CheckinError, "checked in today");
                  checkins.push_back(account.id);
                  guild["Point"] = guild.value("Point", 0) + CheckinPoint;
                  // The reward day is written before CheckinResult reads it back, so the reply
                  // already shows Rewarded as true. The check-in above is in the list by then for
                  // the same reason.
                  auto own = AccountState(account);
                  own["Rewarded"] = Today();
                  account.guildState = own.dump();
                  ordered_json items = ordered_json::array(
                      {DevPet::Currency(account, store, Game::ItemStaticData::MoneyItemID, CheckinMoney)});
                  auto result = CheckinResult(account, guild, std::move(items));
                  Save(store, state);
                  return DevReply::Object(result);
              }));
    table.Add(GuildManager::GMDeleteGuildByNameRoute,
              WithAccount(GmOnly([](const DevReader& request, DevAccount&, DevStore& store) {
                  auto state = Load(store);
                  const std::string name = request.Text("GuildName");
                  auto& guilds = state["Guilds"];
                  // The size before erasing tells afterwards whether a name matched. With no match
                  // the route returns an error and saves nothing.
                  const auto before = guilds.size();
                  // Runs before the erase, since the member lists go with the guilds. The name
                  // must match exactly, and if several guilds bear it, all of them are removed.
                  for (const auto& guild : guilds)
                      if (guild.value("GuildName", "") == name)
                          for (const auto& id : guild["Members"])
                              if (DevAccount* member = store.Find(id.get<std::string>())) member->guild.clear();
                  guilds.erase(
                      std::remove_if(guilds.begin(), guilds.end(),
                                     [&name](const ordered_json& g) { return g.value("GuildName", "") == name; }),
                      guilds.end());
                  if (guilds.size() == before) return DevReply::Error(GuildManager::GuildError, "no such guild");
                  Save(store, state);
                  return DevReply::Empty();
              })));
    table.Add(GuildManager::GMAddPointRoute,
              WithAccount(GmOnly(InGuildRule(false, [](const DevReader& request, DevAccount&, DevStore& store,
                                                       ordered_json& state, ordered_json& guild) {
                  // A negative amount takes points away. The points go to the GM's own guild, as
                  // InGuildRule picks the guild from the calling account.
                  guild["Point"] = guild.value("Point", 0) + request.Int("Point", 0, {-1000000, 1000000});
                  Save(store, state);
                  return DevReply::Empty();
              }))));
    table.Add(GuildManager::GMCheckinDayRoute,
              WithAccount(GmOnly(InGuildRule(
                  false, [](const DevReader&, DevAccount&, DevStore& store, ordered_json& state, ordered_json& guild) {
                      // The roll comes first because it sets LastdayCheckins itself; a later roll
                      // on the same day does nothing, so the value below lasts until the day
                      // changes. A guild of five members then reads as if all 5 had checked in
                      // yesterday.
                      RollDay(guild);
                      guild["LastdayCheckins"] = guild["Members"].size();
                      Save(store, state);
                      return DevReply::Empty();
                  }))));
}

// Parsing without exceptions gives a discarded value on bad text, which isn't an object, so
// unreadable or missing data falls back to the seed. The seed isn't stored by loading it; it
// enters the store with the first save.
ordered_json GuildHandler::LoadGuilds(const DevStore& store) {
    auto state = ordered_json::parse(store.Guilds(), nullptr, false);
    return state.is_object() && state.contains("Guilds") ? state : Seed();
}

// Replaces the stored text as a whole. A state loaded earlier and saved later overwrites what was
// saved in between, so a handler should load, change and save a single state.
void GuildHandler::SaveGuilds(DevStore& store, const ordered_json& state) {
    store.ChangeGuilds() = state.dump();
}

} // namespace devserver
