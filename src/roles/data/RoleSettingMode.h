#pragma once

namespace Game {

// What the role picker lists and how a role cell shows its role: the owned roles, every role (the unowned locked),
// own roles or friends' helpers, or the owned roles with the health they keep in the expedition or the abyss.
enum class RoleSettingMode {
    None = 0,
    OwnedRole = 1,
    AllRole = 2,
    RoleWithFriend = 3,
    RoleWithHP_Expedition = 4,
    RoleWithHP_Abyss = 5
};

} // namespace Game
