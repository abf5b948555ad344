#pragma once

#include <functional>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// The role menu. So far only its opening on the main canvas.
class RoleSelectUIControl final : public eng::Component {
public:
    static constexpr const char* Name = "UI/Role/RoleSelectUIControl";

    // Opens the menu; the callback (when given) gets it, or null when it cannot open (logged).
    static void ShowPanel(std::function<void(RoleSelectUIControl*)> callback);

    std::string_view TypeName() const override { return "RoleSelectUIControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(RoleSelectUIControl)

} // namespace Game
