#include "devserver/GuildHandler.h"

#include <nlohmann/json.hpp>

#include "devserver/DevHandlers.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"

namespace devserver {

void GuildHandler::Register(DevRouteTable& table) {
    table.Add("GuildHandler.QueryAllMember", WithAccount([](const DevReader&, DevAccount& account, DevStore&) {
                  using nlohmann::ordered_json;
                  if (account.guild.empty()) return DevReply::Error("NoGuild", "the account is in no guild");
                  return DevReply::Object(
                      {{"Members", ordered_json::array({{{"_id", account.id}}, {{"_id", "GM-2"}}})},
                       {"Guild", {{"_id", account.guild}, {"GuildName", "Lantern Hall"}, {"Point", 120}}},
                       {"GuildCheckinData", {{"_id", "GC-" + account.guild}}}});
              }),
              DevLock::Account);
}

} // namespace devserver
