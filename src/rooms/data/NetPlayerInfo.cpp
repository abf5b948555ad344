/*
 * Fills a room member's record from two sources: role ids as JSON from outside, or the local
 * account with its roles and guild.
 */
#include "rooms/data/NetPlayerInfo.h"

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "character/data/RoleData.h"
#include "guilds/data/GuildData.h"

namespace Game {

void NetPlayerInfo::SetRoles(const nlohmann::ordered_json& inRoles) {
    RoleIDs.clear();
    if (!inRoles.is_array()) return;
    // A non-string element is kept as its JSON text, so the number 1001 becomes "1001".
    for (const auto& role : inRoles)
        RoleIDs.push_back(role.is_string() ? role.get<std::string>() : role.dump());
}

void NetPlayerInfo::SetInfo(const AccountData& inAccount, const std::vector<std::shared_ptr<RoleData>>& inRoles) {
    // Without account info the summary fields keep their values, while roles and guild are still
    // read.
    if (const auto& info = inAccount.Info) {
        AID = info->_id.value_or("");
        DBID = info->DBID;
        Name = info->Name;
        GName = info->GName;
        Level = info->Level;
        FightValue = info->FightValue;
        Leader = info->Leader;
        HeadPic = info->HeadPic;
        HeadFrame = info->HeadFrame;
    }
    // Null roles are skipped, so later ids move up a place.
    for (const auto& role : inRoles)
        if (role) RoleIDs.push_back(role->StaticID);
    if (inAccount.Guild) GuildName = inAccount.Guild->GuildName;
}

} // namespace Game
