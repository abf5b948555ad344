#pragma once

#include <functional>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The all-stages list. The least form the lobby opens; its list lands with the stage hub.
class AllStageUIControl final : public Panel<AllStageUIControl> {
public:
    static constexpr const char* Name = "UI/Stage/AllStageUIControl";

    // Opens the panel, pushes it on the lobby's history and records its reopening; the callback (may be empty)
    // gets it, or null when it cannot open.
    static void ShowPanel(std::function<void(AllStageUIControl*)> inCallback);
};
ENG_RECORD(AllStageUIControl)
ENG_REGISTER_COMPONENT(AllStageUIControl)

} // namespace Game
