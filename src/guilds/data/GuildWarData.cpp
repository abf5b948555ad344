/*
 * Builds the week and day records of a guild war, copying the guild's identity down from guild to
 * week to day, and lists the fields that reflection sees in the four war types.
 */
#include "guilds/data/GuildWarData.h"

#include "account/data/AccountData.h"
#include "guilds/data/GuildData.h"

namespace Game {

// A guild with no _id gives an empty GuildID; WinRound 0 and LastDay 1 come from the member
// defaults.
GuildWarData::GuildWarData(const GuildData& inGuild, int inWeek)
    : GuildID(inGuild._id.value_or("")), GuildName(inGuild.GuildName), Week(inWeek) {}

// The week's _id is copied as it stands now, so it must be set before the day is built, or WeekID
// stays empty.
GuildWarDayData::GuildWarDayData(const GuildWarData& inWeek, int inDay)
    : GuildID(inWeek.GuildID), WeekID(inWeek._id), Week(inWeek.Week), GuildName(inWeek.GuildName), Day(inDay) {}

ENG_RECORD_DEFINE(GuildWarData, ENG_FIELD(_id), ENG_FIELD(GuildID), ENG_FIELD(GuildName), ENG_FIELD(Week),
                  ENG_FIELD(WinRound), ENG_FIELD(LastDay))
ENG_RECORD_DEFINE(GuildWarDayData, ENG_FIELD(_id), ENG_FIELD(GuildID), ENG_FIELD(WeekID), ENG_FIELD(Week),
                  ENG_FIELD(GuildName), ENG_FIELD(Day), ENG_FIELD(NowScore), ENG_FIELD(TotalScore),
                  ENG_FIELD(EnemyScore), ENG_FIELD(EnemyGuildID), ENG_FIELD(EnemyName))
ENG_RECORD_DEFINE(GuildWarEnemyData, ENG_FIELD(_id), ENG_FIELD(DayID), ENG_FIELD(AccountData), ENG_FIELD(Count),
                  ENG_FIELD(Position), ENG_FIELD(LastFightTime), ENG_FIELD(WhoInFight))
ENG_RECORD_DEFINE(GuildWarDataContainer, ENG_FIELD(Data), ENG_FIELD(Day), ENG_FIELD(Enemys))

} // namespace Game
