#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "account/data/AccountSubInfo.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class AccountData;
class RoleData;

// A member of a room as the room server passes it around: the player's summary (the base), the team, the lobby flags,
// and the own game-server session that the room server reports the result with (other members' records never keep one).
class NetPlayerInfo : public AccountSubInfo {
public:
    static constexpr const char* RoleIDsKey = "RoleIDs";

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

ENG_RECORD_DERIVED(NetPlayerInfo, AccountSubInfo, ENG_FIELD(RoleIDs), ENG_FIELD(EquipShowID), ENG_FIELD(GuildName),
                   ENG_FIELD(IsMaster), ENG_FIELD(IsReady), ENG_FIELD(ResponseRoom), ENG_FIELD(IsAI),
                   ENG_FIELD(Session), ENG_FIELD(NID))

} // namespace Game
