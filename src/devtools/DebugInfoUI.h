#pragma once

#include "core/ui/PanelKit.h"

namespace Game {

// The frame-rate and memory overlay. Show and Hide do nothing while no overlay exists.
class DebugInfoUI : public Panel<DebugInfoUI> {
public:
    static constexpr const char* Name = "UI/DebugInfoUI";

    // The overlay, or null.
    static DebugInfoUI* Existing();
    // Shows the overlay and brings it to the front.
    static void Show();
    static void Hide();

    void OnAwake() override;
    void OnDestroy() override;
};
ENG_RECORD_DECLARE(DebugInfoUI)
ENG_REGISTER_COMPONENT(DebugInfoUI)

} // namespace Game
