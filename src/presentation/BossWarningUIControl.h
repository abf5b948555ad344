#pragma once

#include <string>

#include "core/ui/PanelKit.h"
#include "engine/routine/Routine.h"

namespace Game {

// The boss-warning banner of a battle: two lines of the repeated warning text that scroll in opposite directions
// (the top one keeps its length, the bottom one grows by a character a step), hidden again after WaitHideTime
// seconds of game time. Its routines start when it is first shown; the stage set-up opens it ahead of time and
// hides it at once, so the first warning finds it loaded.
class BossWarningUIControl : public Panel<BossWarningUIControl> {
public:
    static constexpr const char* Name = "UI/Battle/BossWarningUIControl";
    static constexpr const char* WarningKey = "UI_WARNING";
    // Repetitions of the warning text and a blank on each line.
    static constexpr int Repeats = 10;
    // Seconds between two scroll steps.
    static constexpr float ScrollStep = 0.025f;

    float WaitHideTime = 3;
    eng::Ref<eng::ui::Text> TopText;
    eng::Ref<eng::ui::Text> BottomText;

    // Opens the banner on the main canvas.
    static void ShowPanel();

    void Start() override;

private:
    eng::Routine HideLater();
    eng::Routine Scroll();
};
ENG_RECORD_DECLARE(BossWarningUIControl)
ENG_REGISTER_COMPONENT(BossWarningUIControl)

} // namespace Game
