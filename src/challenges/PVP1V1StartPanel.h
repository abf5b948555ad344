#pragma once

#include <functional>

#include "core/ui/PanelKit.h"

namespace Game {

// The one-against-one fight's start banner ("UI/Activity/PVP1V1StartPanel"): loaded when the fight's rules are
// made, shown at the game start, closing (its animation's "Close" trigger) at the fight start and hidden after.
class PVP1V1StartPanel final : public Panel<PVP1V1StartPanel> {
public:
    static constexpr const char* Name = "UI/Activity/PVP1V1StartPanel";
    static constexpr const char* CloseTrigger = "Close";

    // The closing animation was asked for.
    bool IsClosing = false;

    // Opens the panel (loading it when needed) and passes it on; null when it cannot open.
    static void ShowPanel(std::function<void(PVP1V1StartPanel*)> inCallback);
    // Hides the panel when it is shown.
    static void HidePanel();
    static bool IsShow();
    // Plays the closing animation.
    void Close();
};
ENG_RECORD_DECLARE(PVP1V1StartPanel)
ENG_REGISTER_COMPONENT(PVP1V1StartPanel)

} // namespace Game
