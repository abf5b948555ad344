#include "devserver/GuildWarHandler.h"

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/DevClock.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "engine/base/DateTime.h"
#include "guilds/GuildWarManager.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

// "GuildWarHandler.QueryGuildWar": the week record (its number counted from the year's first day) and today's
// record (the weekday, 0 for Sunday), both of the account's guild; an account without a guild gets blank records.
DevReply QueryGuildWar(const DevReader&, DevAccount& account, DevStore&) {
    const eng::DateTime now = DevClock::UtcNow().AddHours(std::atoi(account.utcOffset.c_str()));
    const int week = (now.DayOfYear() - 1) / 7 + 1;
    const std::string weekId = "GW-" + account.guild + "-" + std::to_string(week);
    ordered_json data = {{"_id", weekId}, {"GuildID", account.guild}, {"Week", week}, {"WinRound", 0}, {"LastDay", 1}};
    ordered_json day = {{"_id", weekId + "-" + std::to_string(now.DayOfWeek())},
                        {"GuildID", account.guild},
                        {"WeekID", weekId},
                        {"Week", week},
                        {"Day", now.DayOfWeek()},
                        {"NowScore", 0},
                        {"TotalScore", 0},
                        {"EnemyScore", 0}};
    return DevReply::Object({{"Data", data}, {"Day", day}});
}

} // namespace

void GuildWarHandler::Register(DevRouteTable& table) {
    table.Add(Game::GuildWarManager::QueryGuildWarRoute, WithAccount(&QueryGuildWar), DevLock::Account);
}

} // namespace devserver
