#include "devserver/LuckyCatHandler.h"

#include <nlohmann/json.hpp>

#include "devserver/DevRouteTable.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

DevReply Table(const char* id) {
    ordered_json steps = ordered_json::array();
    for (int step = 1; step <= 3; ++step)
        steps.push_back({{"ID", std::to_string(step)}, {"GoldCost", step * 100}});
    return DevReply::Object(
        {{"_id", id}, {"StartTime", "2024/1/1 0:0:0"}, {"EndTime", LuckyCatHandler::EndTime}, {"Datas", steps}});
}

} // namespace

void LuckyCatHandler::Register(DevRouteTable& table) {
    table.Add(
        "LuckyCatHandler.QueryTable", [](const DevReader&, DevStore&) { return Table("LC-DEMO"); }, DevLock::Account);
    table.Add(
        "LuckyCatHandler.QueryRecord",
        [](const DevReader&, DevStore&) {
            return DevReply::Object({{"StepID", "1"}});
        },
        DevLock::Account);
    table.Add(
        "NewAccountLuckyCatHandler.QueryTable", [](const DevReader&, DevStore&) { return Table("NLC-DEMO"); },
        DevLock::Account);
    table.Add(
        "NewAccountLuckyCatHandler.QueryRecord",
        [](const DevReader&, DevStore&) {
            return DevReply::Object({{"StepID", ""}});
        },
        DevLock::Account);
}

} // namespace devserver
