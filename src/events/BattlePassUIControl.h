#pragma once

#include <functional>

#include "core/ui/PanelKit.h"

namespace Game {

// The battle-pass screen. The least form the lobby opens once the pass data answered; its rewards land with the passes.
class BattlePassUIControl final : public Panel<BattlePassUIControl> {
public:
    static constexpr const char* Name = "UI/BattlePass/BattlePassUIControl";

    // Opens the panel, pushes it on the lobby's history and records its reopening; inCallback (may be empty) gets
    // it, or null when it cannot open; inCloseCallback runs when it closes.
    static void ShowPanel(std::function<void(BattlePassUIControl*)> inCallback,
                          std::function<void()> inCloseCallback = nullptr);
    // Runs when the panel closes.
    std::function<void()> CloseCallback;
};
ENG_RECORD_DECLARE(BattlePassUIControl)
ENG_REGISTER_COMPONENT(BattlePassUIControl)

} // namespace Game
