#pragma once

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"

namespace Game {

// The stage-clear screen with the stars won. So far opening it, whether it is there and its continue button.
class EndGameStarUIControl final : public Panel<EndGameStarUIControl> {
public:
    static constexpr const char* Name = "UI/Stage/EndGameStarUIControl";

    eng::Ref<eng::ui::Button> ContinueButton;

    // Opens the screen on the main canvas.
    static void ShowPanel();
    // True while the panel is registered on the main canvas.
    static bool IsShow();
    // The continue button: hides the screen and opens the reward screen on the main canvas.
    void OnContinue();

protected:
    void OnAwake() override;
};
ENG_RECORD(EndGameStarUIControl, ENG_FIELD(ContinueButton))
ENG_REGISTER_COMPONENT(EndGameStarUIControl)

} // namespace Game
