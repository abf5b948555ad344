/*
 * Holds a role's facts as text, numbers included, and registers them as a reflected record.
 */
#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The role report to the channel SDK of channel editions.
class ChannelRoleInfo {
public:
    // RoleID, ServerID, Money and VIP start with usable text, so a report that leaves them unset
    // still carries values; the other fields start empty.
    std::string RoleID = "1";
    std::string RoleName;
    std::string RoleLevel;
    std::string ServerID = "1";
    std::string ServerName;
    std::string Money = "0";
    std::string VIP = "1";
    std::string GuildName;
    std::string CreateTime;
    std::string LevelTime;
    std::string Key;
};

ENG_RECORD(ChannelRoleInfo, ENG_FIELD(RoleID), ENG_FIELD(RoleName), ENG_FIELD(RoleLevel), ENG_FIELD(ServerID),
           ENG_FIELD(ServerName), ENG_FIELD(Money), ENG_FIELD(VIP), ENG_FIELD(GuildName), ENG_FIELD(CreateTime),
           ENG_FIELD(LevelTime), ENG_FIELD(Key))

} // namespace Game
