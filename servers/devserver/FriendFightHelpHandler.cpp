#include "devserver/FriendFightHelpHandler.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "devserver/DevClock.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "engine/base/DateTime.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

// One candidate: a friend's account holding the one role it lends.
ordered_json Candidate(const char* id, const char* name, int level, const char* role) {
    ordered_json roles = ordered_json::object();
    roles[role] = {{"_id", std::string("friend-") + id + "-" + role}, {"StaticID", role}, {"Level", level}};
    return {{"isFriend", true},
            {"FightAccountData", {{"Info", {{"_id", id}, {"Name", name}, {"Level", level}}}, {"RoleMap", roles}}}};
}

// "FriendFightHelpHandler.QueryFriendHelper": answers "List", the two demo friends' helpers.
DevReply QueryFriendHelper(const DevReader&, DevAccount&, DevStore&) {
    return DevReply::Object({{"List", ordered_json::array({Candidate("200001", "Fern", 12, "1003"),
                                                           Candidate("200002", "Gale", 9, "1004")})}});
}

// "FriendFightHelpHandler.QueryData": today's use record, nobody borrowed yet (the day is the server clock's day of
// the year, offset as the account's clock is).
DevReply QueryData(const DevReader&, DevAccount& account, DevStore&) {
    const eng::DateTime now = DevClock::UtcNow().AddHours(std::atoi(account.utcOffset.c_str()));
    return DevReply::Object(
        {{"_id", "help-" + account.id}, {"Day", now.DayOfYear()}, {"UsedAIDs", ordered_json::array()}});
}

} // namespace

void FriendFightHelpHandler::Register(DevRouteTable& table) {
    table.Add("FriendFightHelpHandler.QueryFriendHelper", WithAccount(&QueryFriendHelper), DevLock::Account);
    table.Add("FriendFightHelpHandler.QueryData", WithAccount(&QueryData), DevLock::Account);
}

} // namespace devserver
