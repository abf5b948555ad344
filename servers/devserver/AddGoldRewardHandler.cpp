/*
 * Answers the top-up event queries with fixed replies. Register builds each table from Window,
 * adds the event's own fields through With where it has some, and hands the result to Answer,
 * which stores it in the route; no account is read, so every caller gets the same data.
 */
#include "devserver/AddGoldRewardHandler.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "devserver/DevRouteTable.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

ordered_json Window(const char* id, bool running) {
    return {{"_id", id},
            {"StartTime", running ? "2024/1/1 0:0:0" : "2020/1/1 0:0:0"},
            {"EndTime", running ? AddGoldRewardHandler::RunningEnd : AddGoldRewardHandler::EndedEnd}};
}

// Takes the object by value, so a caller's own copy stays as it is; a key already there is
// overwritten.
ordered_json With(ordered_json object, const char* key, ordered_json value) {
    object[key] = std::move(value);
    return object;
}

// The reply is moved into the handler and lives as long as the route; each request is answered
// from that one object.
void Answer(DevRouteTable& table, const std::string& route, ordered_json reply) {
    table.Add(
        route, [reply = std::move(reply)](const DevReader&, DevStore&) { return DevReply::Object(reply); },
        DevLock::Account);
}

} // namespace

void AddGoldRewardHandler::Register(DevRouteTable& table) {
    ordered_json targets = ordered_json::array({{{"TargetValue", 100}, {"RewardItem", {{"IndexID", 1}}}},
                                                {{"TargetValue", 300}, {"RewardItem", {{"IndexID", 2}}}}});
    Answer(table, "AddGoldReward_A_Handler.QueryTable", With(Window("AG-A", true), "AllRewardItems", targets));
    Answer(table, "AddGoldReward_A_Handler.QueryRecord",
           {{"AccumulateAddGold", 150}, {"RewardedIndexID", ordered_json::array()}});
    Answer(table, "AddGoldReward_B_Handler.QueryTable", With(Window("AG-B", true), "TargetValue", 500));
    Answer(table, "AddGoldReward_B_Handler.QueryRecord",
           {{"AccumulateAddGold", 600}, {"RewardedIndexID", ordered_json::array({1})}});
    Answer(table, "AddGoldReward_C_Handler.QueryTable", With(Window("AG-C", false), "TargetValue", 500));
    Answer(table, "AddGoldReward_C_Handler.QueryRecord",
           {{"AccumulateAddGold", 0}, {"RewardedIndexID", ordered_json::array()}});
    Answer(
        table, "AddGoldReward_Step_Handler.QueryTable",
        With(Window("AG-S", true), "StepDatas", ordered_json::array({{{"TargetValue", 100}}, {{"TargetValue", 200}}})));
    // Here nlohmann turns the string-first pair into an object, {"100": 1}, keyed by the step's
    // target, while the A, B and C records hold an array.
    Answer(table, "AddGoldReward_Step_Handler.QueryRecord",
           {{"AccumulateAddGold", 250}, {"RewardedIndexID", {{"100", 1}}}});
    Answer(table, "DoubleAddGoldHandler.QueryTable", Window("DAG", true));
    Answer(table, "AddGoldRankHandler.QueryTable", Window("AGR", false));
}

} // namespace devserver
