/*
 * Registers five routes that each send a fixed JSON reply, built once at registration and the same
 * for every caller.
 */
#include "devserver/RemindEventHandler.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "devserver/DevRouteTable.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

// The bonus-gift tables share this shape; `key` names the member that holds the rows.
ordered_json Running(const char* id, const char* key, ordered_json rows) {
    return {{"_id", id}, {"StartTime", "2024/1/1 0:0:0"}, {"EndTime", RemindEventHandler::RunningEnd}, {key, rows}};
}

// The route owns the moved reply and leaves it unchanged when answering, so it serves any number
// of requests. The lambda takes no account, hence no WithAccount here.
void Answer(DevRouteTable& table, const std::string& route, ordered_json reply) {
    table.Add(
        route, [reply = std::move(reply)](const DevReader&, DevStore&) { return DevReply::Object(reply); },
        DevLock::Account);
}

} // namespace

void RemindEventHandler::Register(DevRouteTable& table) {
    Answer(table, "BonusGiftHandler.QueryTable", Running("BG-DEMO", "Gifts", ordered_json::array()));
    Answer(table, "BonusGiftHandler.QueryRecord", {{"RewardedIDs", ordered_json::array({"1"})}});
    Answer(table, "NewAccountBonusGiftHandler.QueryTable", Running("NBG-DEMO", "Gifts", ordered_json::array()));
    Answer(table, "NewAccountBonusGiftHandler.QueryRecord", {{"RewardedIDs", ordered_json::array()}});
    Answer(table, "ActivityHandler.QueryCompany",
           {{"Lang", "ENG"},
            {"IconBase64", "iVBORw0KGgo="},
            {"ProductName", CompanyProductName},
            {"ProductUrl", "https://example.com/star-garden"}});
}

} // namespace devserver
