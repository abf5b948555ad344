#include "devserver/MailHandler.h"

#include <nlohmann/json.hpp>

#include "devserver/DevRouteTable.h"

namespace devserver {

void MailHandler::Register(DevRouteTable& table) {
    table.Add(
        "MailHandler.QueryAllMail",
        [](const DevReader&, DevStore&) {
            using nlohmann::ordered_json;
            return DevReply::Object(
                {{"Mails",
                  ordered_json::array(
                      {{{"_id", "M-WELCOME"}, {"StaticID", "1"}, {"CreateTime", "2024/1/1 9:0:0"}, {"Received", true}},
                       {{"_id", "M-GIFT"},
                        {"StaticID", "2"},
                        {"CreateTime", "2024/1/2 9:0:0"},
                        {"Received", false}}})}});
        },
        DevLock::Account);
}

} // namespace devserver
