#pragma once

#include <functional>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The battle-pass screen. The least form the lobby opens; its pages land with the passes.
class BattlePassUIControl final : public Panel<BattlePassUIControl> {
public:
    static constexpr const char* Name = "UI/BattlePass/BattlePassUIControl";

    // Opens the screen on the main canvas and pushes it on the lobby's history; `inCallback` runs once it is
    // shown (or could not be), `inCloseCallback` when it closes.
    static void ShowPanel(std::function<void()> inCallback, std::function<void()> inCloseCallback);
};
ENG_RECORD(BattlePassUIControl)
ENG_REGISTER_COMPONENT(BattlePassUIControl)

} // namespace Game
