#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/ScreenRouter.h"
#include "roles/data/RoleSettingMode.h"

namespace Game {

class RoleData;
class RoleSettingItem;
class SceneStaticData;
class TeamMemberSelectItemInfo;

// The role screens other folders open through the screen router (core/ui/ScreenRouter.h), registered by
// InstallRoles.

// The role screen's pages.
enum class RolePage { Role, Equip, Skill, Rune };

// The role screen with an owned role (roleId; none or not owned: the role it shows) on a page; with switchPage the
// page is switched to after the role is set (the skill page needs it).
struct RoleScreenArgs {
    RolePage page = RolePage::Role;
    std::string roleId;
    bool switchPage = false;
};
inline constexpr ScreenKey<RoleScreenArgs> RoleScreen{"roles.Role"};

// The list of every role, owned or not; onFinished runs once the opening has ended, whether the list opened or not.
struct RoleListArgs {
    std::function<void()> onFinished;
};
inline constexpr ScreenKey<RoleListArgs> RoleListScreen{"roles.RoleList"};

// The role screen loaded without being shown; once it is there, with runeRemind its rune reminder is refreshed,
// with roleInfo its role's name, weapon and fight value, with equipRemind its equipment reminder (in that order).
struct RoleRefreshArgs {
    bool runeRemind = false;
    bool roleInfo = false;
    bool equipRemind = false;
};
inline constexpr ScreenKey<RoleRefreshArgs> RoleRefreshScreen{"roles.RoleRefresh"};

// The role picker as the stage entry's team screen holds and drives it: the picker component that the screen's
// template places derives from it, and the screen finds it on its object.
class TeamRolePicker {
public:
    virtual ~TeamRolePicker() = default;
    // The picker serves the team screen: the selected mark is never shown, and a pressed cell goes to onPicked.
    virtual void ServeTeam(std::function<void(RoleSettingItem&)> onPicked) = 0;
    // The team as the team screen writes it: the entry of slot `slot` (TeamNumber `slot`), 0 to 5.
    virtual std::shared_ptr<TeamMemberSelectItemInfo> TeamMember(int slot) const = 0;
    virtual void SetTeamMember(int slot, std::shared_ptr<TeamMemberSelectItemInfo> entry) = 0;
    // The role of the current row (an empty role for none); called before SetMode.
    virtual void SetSelectByRole(std::shared_ptr<RoleData> inRoleData) = 0;
    // Sets the mode, the stage's bonus roles (kept when no stage is given) and the chosen helper (kept when the id
    // is empty), then rebuilds.
    virtual void SetMode(RoleSettingMode inMode, const std::string& inNowSelectFriendID,
                         std::shared_ptr<SceneStaticData> inSceneStaticData) = 0;
    // Shows or hides the switch between own roles and friends' helpers.
    virtual void ShowFriendSwitch(bool show) = 0;
};

} // namespace Game
