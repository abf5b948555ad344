#pragma once

#include <functional>

#include "core/ui/PanelKit.h"

namespace Game {

// The slot-style reward minigame, outside the lobby's history. The least form the lobby opens and fills; its draws land
// with the minigames.
class LittleMaryUIPanel final : public Panel<LittleMaryUIPanel> {
public:
    static constexpr const char* Name = "UI/BusinessActivity/LittleMary/LittleMaryUIPanel";

    // Opens the panel; inCallback (may be empty) gets it, or null; inCloseCallback runs when it closes.
    static void ShowPanel(std::function<void(LittleMaryUIPanel*)> inCallback,
                          std::function<void()> inCloseCallback = nullptr);
    // Fills the panel.
    void SetData() { ++SetDataCount; }
    int SetDataCount = 0;
    std::function<void()> CloseCallback;
};
ENG_RECORD_DECLARE(LittleMaryUIPanel)
ENG_REGISTER_COMPONENT(LittleMaryUIPanel)

} // namespace Game
