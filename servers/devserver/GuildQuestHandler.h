#pragma once

#include <nlohmann/json_fwd.hpp>

namespace devserver {

class DevRouteTable;
struct DevAccount;

// The daily guild quests ("GuildQuestHandler.*"), kept under "Quest" of the account's guild state as the client's
// quest record. "QueryQuest" draws the day's offer when the stored one is not today's (or is empty) and answers the
// record. "QuestRequest" hands in the listed items for an offered quest: a quest done today is refused
// "Completed"; items that are missing, locked, worn, listed twice or short of the quest's rule are refused
// "ItemError"; otherwise the items are taken, the reward drop given and the quest marked done. "GM_ResetQuesr"
// (GM accounts) draws a new offer at once. The draws come from generators of the server's own (an account's offer
// of a day is the same however often it is asked for).
class GuildQuestHandler {
public:
    static void Register(DevRouteTable& table);
    // The account's quest record of today (the client's GuildAccountInfo), the day's offer drawn and kept first
    // when the stored one is not today's.
    static nlohmann::ordered_json TodayRecord(DevAccount& account);
};

} // namespace devserver
