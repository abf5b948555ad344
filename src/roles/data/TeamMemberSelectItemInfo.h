#pragma once

#include <string>

namespace Game {

// One team position as the role picker sees it: the role standing there (empty: none) and the position.
class TeamMemberSelectItemInfo {
public:
    std::string RoleID;
    int TeamNumber = 0;

    void SetData(const std::string& inRoleID, int inTeamNumber) {
        RoleID = inRoleID;
        TeamNumber = inTeamNumber;
    }
};

} // namespace Game
