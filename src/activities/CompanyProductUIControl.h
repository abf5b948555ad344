#pragma once

#include <functional>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The cross-promotion popup, outside the lobby's history. The least form the lobby opens; its product and not-today
// toggle land with the activities.
class CompanyProductUIControl final : public Panel<CompanyProductUIControl> {
public:
    static constexpr const char* Name = "UI/Activity/CompanyProduct";

    // Opens the popup; the callback (may be empty) gets it, or null.
    static void ShowPanel(std::function<void(CompanyProductUIControl*)> inCallback);
};
ENG_RECORD(CompanyProductUIControl)
ENG_REGISTER_COMPONENT(CompanyProductUIControl)

} // namespace Game
