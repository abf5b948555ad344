#pragma once

#include <functional>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The activity and the returning-player seven-day sign-in. The least form the lobby opens and fills; its rewards land
// with the activities.
class ActivitySevenDayRewardPanel final : public Panel<ActivitySevenDayRewardPanel> {
public:
    static constexpr const char* Name = "UI/Activity/ActivitySevenDayRewardPanel";

    // Opens the panel, pushes it on the lobby's history and records its reopening; inCallback (may be empty) gets
    // it, or null when it cannot open; inCloseCallback runs when it closes.
    static void ShowPanel(std::function<void(ActivitySevenDayRewardPanel*)> inCallback,
                          std::function<void()> inCloseCallback = nullptr);
    // The same in the returning-player form.
    static void ShowReturnPanel(std::function<void(ActivitySevenDayRewardPanel*)> inCallback,
                                std::function<void()> inCloseCallback = nullptr);
    // Runs when the panel closes.
    std::function<void()> CloseCallback;
    // The returning-player form is shown.
    bool IsReturn = false;
    // Fills the panel (querying the sign-in anew when forced).
    void SetData(bool ForceUpdate) {
        ++SetDataCount;
        LastForceUpdate = ForceUpdate;
    }
    int SetDataCount = 0;
    bool LastForceUpdate = false;

private:
    static void ShowForm(bool isReturn, std::function<void(ActivitySevenDayRewardPanel*)> inCallback,
                         std::function<void()> inCloseCallback);
};
ENG_RECORD_DECLARE(ActivitySevenDayRewardPanel)
ENG_REGISTER_COMPONENT(ActivitySevenDayRewardPanel)

} // namespace Game
