#pragma once

// The keys and argument records of the equipment screens that other folders open through the screen router
// (core/ui/ScreenRouter.h), registered by equipment/ui/EquipmentScreens.cpp.

#include <functional>
#include <memory>
#include <string>

#include "core/ui/ScreenRouter.h"

namespace eng {
class Component;
}

namespace Game {

class ItemData;
class RoleData;

// The equipment page as the role screen holds it for its equipment mode.
class RoleEquipmentPage {
public:
    virtual ~RoleEquipmentPage() = default;
    // Shows the equipment of the role of that static id in the page's normal mode with no part chosen; onChangeRole
    // is told of a role switch inside the page, onEquipChange of a piece put on (true) or taken off (false).
    virtual void ShowRole(const std::string& roleId, std::function<void(std::shared_ptr<RoleData>)> onChangeRole,
                          std::function<void(std::shared_ptr<ItemData>, bool)> onEquipChange) = 0;
    // Wires the page's buttons, once the page sits in its host.
    virtual void SetAction() = 0;
};

// The equipment page from the main canvas's registry; onShown gets it (as the page and as its component) once it is
// up, nothing when it cannot load.
struct EquipmentArgs {
    std::function<void(RoleEquipmentPage& page, eng::Component& panel)> onShown;
};
inline constexpr ScreenKey<EquipmentArgs> EquipmentScreen{"equipment.Equipment"};

} // namespace Game
