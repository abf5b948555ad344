#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class AccountData;
class GuildData;

// The guild's war record of a week.
class GuildWarData {
public:
    static constexpr const char* GuildIDKey = "GuildID";
    static constexpr const char* WeekKey = "Week";

    GuildWarData() = default;
    // The record of the guild's war in that week, on its first day.
    GuildWarData(const GuildData& inGuild, int inWeek);

    std::string _id;
    std::string GuildID;
    std::string GuildName;
    int Week = 0;
    int WinRound = 0;
    int LastDay = 1;

    // The day before the weekday (0 Sunday to 6 Saturday): Saturday for Sunday.
    static int GetLastDayOfWeek(int day) { return day == 0 ? 6 : day - 1; }
};
ENG_RECORD_DECLARE(GuildWarData)

// The record of one war day: the guild's and the enemy guild's scores.
class GuildWarDayData {
public:
    static constexpr const char* WeekIDKey = "WeekID";
    static constexpr const char* TotalScoreKey = "TotalScore";
    static constexpr const char* DayKey = "Day";
    static constexpr const char* EnemyGuildIDKey = "EnemyGuildID";
    static constexpr const char* WeekKey = "Week";
    static constexpr const char* GuildIDKey = "GuildID";
    static constexpr const char* GuildNameKey = "GuildName";

    GuildWarDayData() = default;
    // The day of the week record: its guild, week and id.
    GuildWarDayData(const GuildWarData& inWeek, int inDay);

    std::string _id;
    std::string GuildID;
    std::string WeekID;
    int Week = 0;
    std::string GuildName;
    int Day = 1;
    int NowScore = 0;
    int TotalScore = 0;
    int EnemyScore = 0;
    std::string EnemyGuildID;
    std::string EnemyName;
};
ENG_RECORD_DECLARE(GuildWarDayData)

// One enemy player of a war day.
class GuildWarEnemyData {
public:
    static constexpr int MaxFightCount = 5;
    static constexpr const char* DayIDKey = "DayID";

    std::string _id;
    std::string DayID;
    std::shared_ptr<Game::AccountData> AccountData;
    int Count = 0;
    int Position = 0;
    eng::DateTime LastFightTime;
    std::string WhoInFight;
};
ENG_RECORD_DECLARE(GuildWarEnemyData)

// The reply of "GuildWarHandler.QueryGuildWar": the week, the current day (none when the reply has no "Day") and
// the enemy entries (empty when it has none).
class GuildWarDataContainer {
public:
    std::shared_ptr<GuildWarData> Data;
    std::shared_ptr<GuildWarDayData> Day;
    std::vector<std::shared_ptr<GuildWarEnemyData>> Enemys;
};
ENG_RECORD_DECLARE(GuildWarDataContainer)

} // namespace Game
