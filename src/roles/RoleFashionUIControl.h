#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class RoleData;

// The skins page of the role screen. The least form the role screen hosts: its name, the role it is given and
// its role-switch callback; the skin carousel lands with the skins page.
class RoleFashionUIControl final : public Panel<RoleFashionUIControl> {
public:
    static constexpr const char* Name = "UI/Role/RoleSkinUIControl";

    // Told when the player switches roles on the page.
    std::function<void(std::shared_ptr<RoleData>)> onChangeRole;
    std::string _NowRoleID;

    // Shows the role of that static id.
    void SetData(const std::string& inRoleID) { _NowRoleID = inRoleID; }
};
ENG_RECORD(RoleFashionUIControl)
ENG_REGISTER_COMPONENT(RoleFashionUIControl)

} // namespace Game
