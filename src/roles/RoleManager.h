#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class AccountManager;
class AccountData;
class TeamData;

// The body of "RoleHandler.SaveTeam": the preset number and its six role ids in slot order.
class TeamSetData {
public:
    int NowSelect = 0;
    std::vector<std::string> TeamMember;
};
ENG_RECORD(TeamSetData, ENG_FIELD(NowSelect), ENG_FIELD(TeamMember))

// The role manager. The least form the account root builds: the role requests land with the role screens.
class RoleManager {
public:
    explicit RoleManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    RoleManager(const RoleManager&) = delete;
    RoleManager& operator=(const RoleManager&) = delete;

    // "RoleHandler.QueryAllRole": a reply with a role list replaces the owned roles; calls back on any reply.
    void QueryAllRole(std::function<void()> callback = {});

    // "RoleHandler.SaveTeam": saves a team preset; a reply without error replaces the account's presets and the
    // callback gets true, otherwise false.
    void SetTeam(int inTeamNumber, const std::vector<std::string>& inRoleIDs, std::function<void(bool)> callback = {});
    // The reply's presets replace the account's.
    static void ApplyTeam(AccountData& account, const TeamData& reply);

    AccountManager& Account;
};

} // namespace Game
