/*
 * Answers two event queries with fixed replies built once at registration, reading neither the
 * request nor the store.
 */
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
    // The closure owns the reply it was given and, not being mutable, cannot change it between
    // requests.
    table.Add(
        route, [reply = std::move(reply)](const DevReader&, DevStore&) { return DevReply::Object(reply); },
        DevLock::Account);
}

} // namespace

void EventRecordHandler::Register(DevRouteTable& table) {
    Answer(table, "LittleMaryHandler.QueryTable", Running("LM-DEMO"));
    Answer(table, "LittleMaryHandler.QueryRecord", {{"TodayPlayTimes", 1}});
}

} // namespace devserver
