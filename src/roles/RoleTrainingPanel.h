#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class RoleData;

// The role training page of the role screen (level, class-up, abilities and fates). The least form the role
// screen hosts: its name, the role it is given and its role-switch callback; the tabs land with the training page.
class RoleTrainingPanel final : public Panel<RoleTrainingPanel> {
public:
    static constexpr const char* Name = "UI/Role/RoleTrainingPanel";

    // Told when the player switches roles on the page.
    std::function<void(std::shared_ptr<RoleData>)> onChangeRole;
    std::string _RoleID;

    // Shows the role of that static id.
    void SetData(const std::string& inRoleID) { _RoleID = inRoleID; }
};
ENG_RECORD(RoleTrainingPanel)
ENG_REGISTER_COMPONENT(RoleTrainingPanel)

} // namespace Game
