/*
 * Answers the extra-drop query with two fixed events, built anew on each call from constants. No
 * account or stored state is read, so every client gets the same list.
 */
#include "devserver/ExtraDropCountHandler.h"

#include <nlohmann/json.hpp>

#include "devserver/DevRouteTable.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

ordered_json Texts(const char* english, const char* chinese) {
    return {{"ValueList",
             ordered_json::array({{{"Lang", "ENG"}, {"Value", english}}, {{"Lang", "CHT"}, {"Value", chinese}}})}};
}

// Answers the ended event first, so that a client showing the first running event has to skip it.
DevReply QueryData(const DevReader&, DevStore&) {
    ordered_json ended = {{"_id", ExtraDropCountHandler::EndedEventID},
                          {"StartTime", "2020/1/1 0:0:0"},
                          {"EndTime", "2020/2/1 0:0:0"},
                          {"Info", Texts("Last winter's double drops", "去年冬季雙倍掉落")},
                          {"SettingList", ordered_json::array({{{"AddMultiple", 1}}})}};
    // The two settings show both ways of choosing drops: "r1" goes by tag, "r2" by a single item
    // id. "r2" carries no "AddMultiple", so readers have to cope with a setting that lacks it.
    ordered_json running = {
        {"_id", ExtraDropCountHandler::RunningEventID},
        {"StartTime", "2024/1/1 0:0:0"},
        {"EndTime", "2099/1/1 0:0:0"},
        {"Info", Texts("Material drops raised!", "材料掉落提升！")},
        {"SettingList", ordered_json::array({{{"_id", "r1"}, {"Tags", "Material"}, {"AddCount", 1}, {"AddMultiple", 1}},
                                             {{"_id", "r2"}, {"ItemID", "1901"}, {"AddCount", 2}}})}};
    return DevReply::Object({{"List", ordered_json::array({ended, running})}});
}

} // namespace

void ExtraDropCountHandler::Register(DevRouteTable& table) {
    // Registered without WithAccount, since the handler takes no account.
    table.Add("ExtraDropCountHandler.QueryData", &QueryData, DevLock::Account);
}

} // namespace devserver
