#pragma once

#include <functional>

#include "core/ui/PanelKit.h"
#include "engine/base/DateTime.h"
#include "engine/routine/Routine.h"

namespace Game {

// The countdown between two fights of a continuous run ("UI/Stage/ContinueFight"): each time it is enabled it
// shows 4, 3, 2, 1 a second apart on the device clock (so it runs on while the game is paused or slowed) and then
// continues (OnOK); its cancel button stops the run and switches continuous fighting off.
class ContinueFightPanel final : public Panel<ContinueFightPanel> {
public:
    static constexpr const char* Name = "UI/Stage/ContinueFight";
    // Seconds the count lasts; the number shown is what is left, rounded up.
    static constexpr int CountSeconds = 4;

#define GC_CONTINUE_FIGHT_PANEL_FIELDS(F)                                                                              \
    F(eng::Ref<eng::ui::Text>, ContinuousFightTime)                                                                    \
    F(eng::Ref<eng::ui::Button>, CancelButton)
    ENG_DECLARE_FIELDS(GC_CONTINUE_FIGHT_PANEL_FIELDS)
    // Receives true to continue, false after a cancel.
    std::function<void(bool)> Callback;

    // Opens the panel through the registry with its loading indicator and hands it the callback. A panel the
    // registry still holds is enabled again, which restarts the count.
    static void ShowPanel(std::function<void(bool)> inCallback);
    // Continue: calls back with true and hides the panel.
    void OnOK();
    // Stores 0 under the entry screen's continuous-fight key, clears the level's continuous fight, calls back with
    // false and hides the panel.
    void OnCancel();

    void OnEnable() override;

protected:
    void OnAwake() override;

private:
    eng::Routine Process();
    // Hands the callback over once, then drops it, so a late second answer reaches nobody.
    void Answer(bool inContinue);

    eng::DateTime startTime_;
};
ENG_RECORD_DECLARE(ContinueFightPanel)
ENG_REGISTER_COMPONENT(ContinueFightPanel)

} // namespace Game
