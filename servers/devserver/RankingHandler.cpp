/*
 * Answers eight leaderboard queries from fixed tables, with the asking account mixed in. For six
 * of them the handler picks the figure to rank by, rows are paired with it as Entry values, Number
 * sorts and numbers them, and the reply joins the ranked rows with the account's own row. The two
 * guild-activity PVE queries skip that path and send rows written out by hand. No handler writes
 * to the account or the store, so repeated queries do not affect one another.
 */
#include "devserver/RankingHandler.h"

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/DevHandlers.h"
#include "devserver/DevReader.h"
#include "devserver/DevRole.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "social/RankingManager.h"

namespace devserver {

using Game::RankingManager;
using nlohmann::ordered_json;

namespace {

// The players the boards list besides the account: fixed, so that runs repeat (the friend routes' cast, whose
// cards open by name).
struct RankedPlayer {
    const char* aid;
    const char* name;
    const char* headPic;
    const char* guild;
    int fightValue;
    int totalFightValue;
    int achievements;
    // QueryRoleFightValue searches this list, so Hex, with no roles, is on no role board.
    std::vector<std::string> roles;
};
// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
const std::vector<RankedPlayer>& Players() {
    static const std::vector<RankedPlayer> players = {
        {"200005", "Juno", "5", "", 9800, 21000, 40, {"1002"}},
        {"200004", "Ivy", "4", "Dawn", 7200, 15000, 25, {"1001"}},
        {"200001", "Fern", "1", "Dawn", 5400, 12000, 25, {"1003", "1004"}},
        {"200002", "Gale", "2", "", 3100, 6000, 12, {"1004"}},
        {"200003", "Hex", "3", "", 2500, 4000, 3, {}},
    };
    return players;
}
// What the account itself counts on every board.
constexpr int kOwnFightValue = 4200;
// Between Fern's 12000 and Gale's 6000, which gives place 4.
constexpr int kOwnTotalFightValue = 9000;
// Equal to Gale's 12. Gale is entered first and the sort is stable, so Gale takes place 4 and the
// account place 5.
constexpr int kOwnAchievements = 12;

// The guilds: id, name, icon text (icon, frame and background pictures), fight value and activeness.
struct RankedGuild {
    const char* id;
    const char* name;
    const char* icon;
    int fightValue;
    int active;
};
// The order here decides ties: Lantern Hall and Dawn both have 1200 activeness, and Lantern Hall
// ranks first because it is listed first.
constexpr RankedGuild kGuilds[] = {
    {"G9", "Ember Keep", "Guild_02-Guild_Frame_02-Guild_BG_02", 48000, 900},
    {"G1", "Lantern Hall", "Guild_01-Guild_Frame_01-Guild_BG_01", 31000, 1200},
    {"G8", "Tidewatch", "Guild_03", 27000, 400},
    {"G7", "Dawn", "Guild_02-Guild_Frame_01", 19000, 1200},
};

struct Entry {
    ordered_json row;
    // The sort key. Number also copies it into the row, replacing a Value the row already has.
    int value = 0;
};

// The entries best first, each numbered by its position; the place of the entry named `own` (0 when absent).
int Number(std::vector<Entry>& entries, const std::string& own) {
    // Stable, so equal values keep the order they were entered in and replies repeat exactly.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.value > b.value; });
    int ownPlace = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Ties get successive places, not a shared one: achievements of 40, 25, 25, 12, 12 and 3
        // become places 1 to 6.
        entries[i].row["Rank"] = static_cast<int>(i) + 1;
        entries[i].row["Value"] = entries[i].value;
        // Matched by the shown name, not the id. GuildBoard passes an empty name for an account in
        // no listed guild, which matches no guild row and leaves 0.
        if (entries[i].row.value("Name", "") == own) ownPlace = static_cast<int>(i) + 1;
    }
    return ownPlace;
}

ordered_json PlayerRow(const RankedPlayer& player, int value) {
    return {{"_id", player.aid},       {"Name", player.name},         {"Icon", player.headPic}, {"Frame", ""},
            {"RoleIDs", player.roles}, {"SecendValue", player.guild}, {"Value", value}};
}

ordered_json OwnRow(const DevAccount& account, int value) {
    return {{"_id", account.id},        {"Name", account.name}, {"Icon", account.headPic}, {"Frame", account.headFrame},
            {"RoleIDs", account.roles}, {"SecendValue", ""},    {"Value", value}};
}

// A player board: the cast and the account, the best five listed, the account's own row with its place.
template <class Value> DevReply PlayerBoard(const DevAccount& account, int ownValue, Value valueOf) {
    std::vector<Entry> entries;
    for (const auto& player : Players())
        entries.push_back({PlayerRow(player, valueOf(player)), valueOf(player)});
    entries.push_back({OwnRow(account, ownValue), ownValue});
    // Numbered before the list is cut to five, so the place holds even when the account's row
    // falls outside it. By fight value the order is 9800, 7200, 5400, 4200, 3100, 2500: the
    // account is fourth and Hex drops off the list.
    const int place = Number(entries, account.name);
    ordered_json ranks = ordered_json::array();
    for (std::size_t i = 0; i < entries.size() && i < 5; ++i)
        ranks.push_back(entries[i].row);
    ordered_json own = OwnRow(account, ownValue);
    own["Rank"] = place;
    return DevReply::Object({{"Ranks", ranks}, {"PlayerData", own}});
}

// A guild board: every guild listed, the account's guild as the own row when it is in one of them.
template <class Value> DevReply GuildBoard(const DevAccount& account, Value valueOf) {
    std::vector<Entry> entries;
    const RankedGuild* ownGuild = nullptr;
    for (const auto& guild : kGuilds) {
        entries.push_back({{{"_id", guild.id}, {"Name", guild.name}, {"Icon", guild.icon}}, valueOf(guild)});
        if (account.guild == guild.id) ownGuild = &guild;
    }
    const int place = Number(entries, ownGuild ? ownGuild->name : "");
    ordered_json ranks = ordered_json::array();
    for (const auto& entry : entries)
        ranks.push_back(entry.row);
    ordered_json reply = {{"Ranks", ranks}};
    // Without a listed guild the reply has no PlayerData member at all.
    if (ownGuild) {
        for (const auto& entry : entries)
            if (entry.row.value("Name", "") == ownGuild->name) reply["PlayerData"] = entry.row;
        reply["PlayerData"]["Rank"] = place;
    }
    return DevReply::Object(reply);
}

DevReply QueryPlayerFightValue(const DevReader&, DevAccount& account, DevStore&) {
    return PlayerBoard(account, kOwnFightValue, [](const RankedPlayer& player) { return player.fightValue; });
}

DevReply QueryPlayerTotalFightValue(const DevReader&, DevAccount& account, DevStore&) {
    return PlayerBoard(account, kOwnTotalFightValue, [](const RankedPlayer& player) { return player.totalFightValue; });
}

DevReply QueryAchieveCount(const DevReader&, DevAccount& account, DevStore&) {
    return PlayerBoard(account, kOwnAchievements, [](const RankedPlayer& player) { return player.achievements; });
}

DevReply QueryGuildFightValue(const DevReader&, DevAccount& account, DevStore&) {
    return GuildBoard(account, [](const RankedGuild& guild) { return guild.fightValue; });
}

DevReply QueryGuildActive(const DevReader&, DevAccount& account, DevStore&) {
    return GuildBoard(account, [](const RankedGuild& guild) { return guild.active; });
}

// "StaticID": a role. The cast's players whose team holds it, by fight value; the account's own row has its place
// when it owns the role and 0 otherwise.
DevReply QueryRoleFightValue(const DevReader& request, DevAccount& account, DevStore&) {
    const std::string roleId = request.Text("StaticID");
    std::vector<Entry> entries;
    for (const auto& player : Players())
        if (std::find(player.roles.begin(), player.roles.end(), roleId) != player.roles.end())
            entries.push_back({PlayerRow(player, player.fightValue), player.fightValue});
    const bool owned = DevRole::IsOwned(account, roleId);
    // Role 1004 is held by Fern at 5400 and Gale at 3100; an owning account enters at 4200 and
    // takes place 2. Unlike the player boards, this list is not cut to five.
    if (owned) entries.push_back({OwnRow(account, kOwnFightValue), kOwnFightValue});
    const int place = Number(entries, account.name);
    ordered_json ranks = ordered_json::array();
    for (const auto& entry : entries)
        ranks.push_back(entry.row);
    ordered_json own = OwnRow(account, owned ? kOwnFightValue : 0);
    // Set to 0 rather than taken from Number: an account sharing a cast player's name, such as
    // Fern, would otherwise be given that player's place for a role it does not own.
    own["Rank"] = owned ? place : 0;
    return DevReply::Object({{"Ranks", ranks}, {"PlayerData", own}});
}

// A guild row carries the guild's icon text as its head picture.
ordered_json ActivityRow(int rank, const char* name, const char* guild, int value, const char* headPic = "") {
    return {{"Rank", rank}, {"HeadPic", headPic}, {"HeadFrame", ""},
            {"Name", name}, {"GName", guild},     {"Value", value}};
}

// These rows are not computed from kGuilds: Tidewatch has 900 here and 400 activeness there, so a
// change to one table does not reach the other.
DevReply QueryGuildActivePVERank(const DevReader&, DevAccount&, DevStore&) {
    return DevReply::Object(
        {{"List",
          {ActivityRow(1, "Lantern Hall", "Lantern Hall", 1200, "Guild_01-Guild_Frame_01-Guild_BG_01"),
           ActivityRow(2, "Dawn", "Dawn", 1200, "Guild_02-Guild_Frame_01"),
           ActivityRow(3, "Tidewatch", "Tidewatch", 900, "Guild_03")}},
         {"PlayerData", ActivityRow(1, "Lantern Hall", "Lantern Hall", 1200, "Guild_01-Guild_Frame_01-Guild_BG_01")}});
}

// Only the account's name varies; its place 2 and value 120 are fixed. The JSON row copies the
// name, so the pointer from c_str need not outlive the call.
DevReply QueryGuildMemeberActivePVERank(const DevReader&, DevAccount& account, DevStore&) {
    return DevReply::Object(
        {{"List",
          {ActivityRow(1, "Wren", "Lantern Hall", 300), ActivityRow(2, account.name.c_str(), "Lantern Hall", 120)}},
         {"PlayerData", ActivityRow(2, account.name.c_str(), "Lantern Hall", 120)}});
}

} // namespace

// The handlers take the account as a parameter, so a new board needs WithAccount around its
// handler too.
void RankingHandler::Register(DevRouteTable& table) {
    table.Add(RankingManager::QueryPlayerFightValueRoute, WithAccount(&QueryPlayerFightValue), DevLock::Account);
    table.Add(RankingManager::QueryPlayerTotalFightValueRoute, WithAccount(&QueryPlayerTotalFightValue),
              DevLock::Account);
    table.Add(RankingManager::QueryAchieveCountRoute, WithAccount(&QueryAchieveCount), DevLock::Account);
    table.Add(RankingManager::QueryGuildFightValueRoute, WithAccount(&QueryGuildFightValue), DevLock::Account);
    table.Add(RankingManager::QueryGuildActiveRoute, WithAccount(&QueryGuildActive), DevLock::Account);
    table.Add(RankingManager::QueryRoleFightValueRoute, WithAccount(&QueryRoleFightValue), DevLock::Account);
    table.Add(RankingManager::QueryGuildActivePVERankRoute, WithAccount(&QueryGuildActivePVERank), DevLock::Account);
    table.Add(RankingManager::QueryGuildMemeberActivePVERankRoute, WithAccount(&QueryGuildMemeberActivePVERank),
              DevLock::Account);
}

} // namespace devserver
