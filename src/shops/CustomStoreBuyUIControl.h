#pragma once

#include "core/ui/Panel.h"
#include "core/ui/PanelLookup.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The gift-store purchase popup on the top canvas. The least form the lobby's top bar closes.
class CustomStoreBuyUIControl final : public Panel<CustomStoreBuyUIControl> {
public:
    static constexpr const char* Name = "UI/Store/New/CustomStoreBuyUIControl";

    // Shows on the top canvas.
    static bool IsShow() { return ShownOnTopCanvas<CustomStoreBuyUIControl>() != nullptr; }
    static void HidePanel() { HideOnTopCanvas<CustomStoreBuyUIControl>(); }
};
ENG_RECORD(CustomStoreBuyUIControl)
ENG_REGISTER_HEADER_COMPONENT(CustomStoreBuyUIControl)

} // namespace Game
