#pragma once

#include <functional>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The role menu. So far only its opening on the main canvas.
class RoleSelectUIControl final : public Panel<RoleSelectUIControl> {
public:
    static constexpr const char* Name = "UI/Role/RoleSelectUIControl";

    // Opens the menu; the callback (when given) gets it, or null when it cannot open (logged).
    static void ShowPanel(std::function<void(RoleSelectUIControl*)> callback) {
        OpenOrNull(PanelCanvas::Main, std::move(callback));
    }
};
ENG_RECORD(RoleSelectUIControl)
ENG_REGISTER_COMPONENT(RoleSelectUIControl)

} // namespace Game
