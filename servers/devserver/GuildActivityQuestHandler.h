#pragma once

namespace devserver {

class DevRouteTable;

// The guild activity quests ("GuildActivityQuestHandler.*"), one week's records per guild and member, server-wide.
// A guild's record is made on first use in a week: the next guild quest and a fresh offer of member quests. A
// member takes an offered quest that is not waiting (one at a time, up to "GuildActivityQuestCount" a week), gives
// it up, or hands it in for the row's scores and the quest's drop. A reset replaces an offered quest with a new
// pick that waits "GuildActivityQuestCDTime" seconds; quests of level "LeaderResetQuestLv" or more only for the
// leader and vice leader. The rankings: the guild's members and the top 30 guilds, by score. On a day the
// "GuildActivityQuest" activity is closed every route answers the key "Error WeekDay" (beside the record for the two
// record queries). "GMResetQeust" (GM accounts) starts the guild's week again.
class GuildActivityQuestHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
