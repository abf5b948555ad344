#pragma once

#include "core/ui/PanelKit.h"
#include "engine/anim/Animator.h"
#include "engine/routine/Routine.h"

namespace Game {

// The battle-start banner: when first shown it fires its animator's "Start" at the end of that frame and hides
// itself HideTime seconds of game time later.
class GameStartUIControl : public Panel<GameStartUIControl> {
public:
    static constexpr const char* Name = "UI/Battle/GameStartUIControl";

    // May be absent.
    eng::Ref<eng::Animator> GameStartAnimator;
    float HideTime = 1.5f;

    // Opens the banner on the main canvas.
    static void ShowPanel();
    // Hides the banner once the registry hands it out.
    static void HidePanel();

    void Start() override;

private:
    eng::Routine Play();
};
ENG_RECORD_DECLARE(GameStartUIControl)
ENG_REGISTER_COMPONENT(GameStartUIControl)

} // namespace Game
