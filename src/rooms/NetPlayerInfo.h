#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class AccountData;
class RoleData;

// A member of a room as the room server passes it around: the player's summary, the team, the lobby flags, and
// the own game-server session that the room server reports the result with (other members' records never keep
// one).
class NetPlayerInfo {
public:
    static constexpr const char* RoleIDsKey = "RoleIDs";

    std::string AID;
    std::string DBID;
    std::string Name;
    std::string GName;
    int Level = 1;
    int FightValue = 1;
    std::string Leader = "1";
    std::string HeadPic;
    std::string HeadFrame;
    eng::DateTime LastLogin;
    // Character ids of the team in slot order, main role first.
    std::vector<std::string> RoleIDs;
    std::string EquipShowID;
    std::string GuildName;
    bool IsMaster = false;
    bool IsReady = false;
    bool ResponseRoom = false;
    bool IsAI = false;
    std::optional<std::string> Session;
    std::string NID;

    const std::string& ID() const { return AID; }
    // The text of each element in order; a value that is not an array clears the list.
    void SetRoles(const nlohmann::ordered_json& inRoles);
    // The summary fields of the account, the roles' character ids and, with a guild, its name.
    void SetInfo(const AccountData& inAccount, const std::vector<std::shared_ptr<RoleData>>& inRoles);
};

ENG_RECORD(NetPlayerInfo, ENG_FIELD(AID), ENG_FIELD(DBID), ENG_FIELD(Name), ENG_FIELD(GName), ENG_FIELD(Level),
           ENG_FIELD(FightValue), ENG_FIELD(Leader), ENG_FIELD(HeadPic), ENG_FIELD(HeadFrame), ENG_FIELD(LastLogin),
           ENG_FIELD(RoleIDs), ENG_FIELD(EquipShowID), ENG_FIELD(GuildName), ENG_FIELD(IsMaster), ENG_FIELD(IsReady),
           ENG_FIELD(ResponseRoom), ENG_FIELD(IsAI), ENG_FIELD(Session), ENG_FIELD(NID))

} // namespace Game
