#include "devserver/EventRecordHandler.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "devserver/DevRouteTable.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

ordered_json Running(const char* id) {
    return {{"_id", id}, {"StartTime", "2024/1/1 0:0:0"}, {"EndTime", "2099/1/1 0:0:0"}};
}

void Answer(DevRouteTable& table, const std::string& route, ordered_json reply) {
    table.Add(
        route, [reply = std::move(reply)](const DevReader&, DevStore&) { return DevReply::Object(reply); },
        DevLock::Account);
}

ordered_json OnlineTable(const char* id) {
    ordered_json table = Running(id);
    table["LoginRewards"] = ordered_json::array({{{"Index", 1}}, {{"Index", 2}}, {{"Index", 3}}});
    return table;
}

} // namespace

void EventRecordHandler::Register(DevRouteTable& table) {
    Answer(table, "LittleMaryHandler.QueryTable", Running("LM-DEMO"));
    Answer(table, "LittleMaryHandler.QueryRecord", {{"TodayPlayTimes", 1}});
    Answer(table, "OnlineRewardHandler.QueryTables", OnlineTable(OnlineTableID));
    Answer(table, "OnlineRewardHandler.QueryRecord", {{"RewardTimes", 1}, {"StepEndTime", "2024/1/1 0:0:0"}});
    Answer(table, "OnlineRewardHandler.QueryTables_NewAccount", OnlineTable(NewAccountOnlineTableID));
    Answer(table, "OnlineRewardHandler.QueryRecord_NewAccount",
           {{"RewardTimes", 3}, {"StepEndTime", "2024/1/1 0:0:0"}});
}

} // namespace devserver
