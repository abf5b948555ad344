#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The lobby role and background on the home panel. The least form the main screen calls once the loading panel
// is gone: it counts the loads until the role pictures and backgrounds land.
class LobbyRoleControl final : public eng::Component {
public:
    int RoleLoads = 0;
    int BGLoads = 0;

    // Shows the account's chosen lobby role.
    void LoadLobbyRole() { ++RoleLoads; }
    // Shows the background of the hour.
    void LoadLobbyBG() { ++BGLoads; }

    std::string_view TypeName() const override { return "LobbyRoleControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_RECORD(LobbyRoleControl)
ENG_REGISTER_COMPONENT(LobbyRoleControl)

} // namespace Game
