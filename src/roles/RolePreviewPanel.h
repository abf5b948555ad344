#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class RoleData;

// The preview page of the role screen. The least form the role screen hosts: its name, the role it is given and
// its role-switch callback; the preview content lands with the preview panels.
class RolePreviewPanel final : public Panel<RolePreviewPanel> {
public:
    static constexpr const char* Name = "UI/Role/RolePreViewPanel";

    // Told when the player switches roles on the page.
    std::function<void(std::shared_ptr<RoleData>)> onChangeRole;
    std::string _RoleID;

    // Shows the role of that static id.
    void SetData(const std::string& inRoleID) { _RoleID = inRoleID; }
};
ENG_RECORD(RolePreviewPanel)
ENG_REGISTER_COMPONENT(RolePreviewPanel)

} // namespace Game
