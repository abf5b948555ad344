#pragma once

#include <functional>

#include "core/ui/PanelKit.h"

namespace Game {

// The new-account seven-day sign-in. The least form the lobby opens and fills; its rewards land with the sign-in.
class SevenDayRewardPanel final : public Panel<SevenDayRewardPanel> {
public:
    static constexpr const char* Name = "UI/BusinessActivity/BigSevenDay/BigSevenDay";

    // Opens the panel, pushes it on the lobby's history and records its reopening; inCallback (may be empty) gets
    // it, or null when it cannot open; inCloseCallback runs when it closes.
    static void ShowPanel(std::function<void(SevenDayRewardPanel*)> inCallback,
                          std::function<void()> inCloseCallback = nullptr);
    // Runs when the panel closes.
    std::function<void()> CloseCallback;
    // Fills the panel (querying the sign-in anew when forced).
    void SetData(bool ForceUpdate) {
        ++SetDataCount;
        LastForceUpdate = ForceUpdate;
    }
    int SetDataCount = 0;
    bool LastForceUpdate = false;
};
ENG_RECORD_DECLARE(SevenDayRewardPanel)
ENG_REGISTER_COMPONENT(SevenDayRewardPanel)

} // namespace Game
