#pragma once

#include <functional>
#include <string>

#include "core/ui/ScreenRouter.h"

namespace Game {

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

// The role screen loaded without being shown; with runeRemind its rune reminder is refreshed once it is there.
struct RoleRefreshArgs {
    bool runeRemind = false;
};
inline constexpr ScreenKey<RoleRefreshArgs> RoleRefreshScreen{"roles.RoleRefresh"};

} // namespace Game
