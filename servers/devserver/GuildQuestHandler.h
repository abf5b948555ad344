#pragma once

namespace devserver {

class DevRouteTable;

// The daily guild quests ("GuildQuestHandler.*"), kept under "Quest" of the account's guild state as the client's
// quest record. "QueryQuest" draws the day's offer when the stored one is not today's (or is empty) and answers the
// record. "QuestRequest" hands in the listed items for an offered quest: a quest done today is refused
// "Completed"; items that are missing, locked, worn, listed twice or short of the quest's rule are refused
// "ItemError"; otherwise the items are taken, the reward drop given and the quest marked done. "GM_ResetQuesr"
// (GM accounts) draws a new offer at once.
class GuildQuestHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
