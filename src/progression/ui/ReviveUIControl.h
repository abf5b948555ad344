#pragma once

#include "core/ui/PanelKit.h"

namespace Game {

class BattleStageControl;

// The revive offer when the main character dies in a scene that can be revived, or from the defeat screen: how many
// revives are left, the player's gems and the price. It pauses the game while open. A revive the server agrees to
// resumes the game and runs the battle stage's revive on the client object; a refused one leaves the panel open and
// the game paused. Giving up gives the death back to the level design.
class ReviveUIControl final : public Panel<ReviveUIControl> {
public:
    static constexpr const char* Name = "UI/Stage/ReviveUIControl";

#define GC_REVIVE_UI_CONTROL_FIELDS(F)                                                                                 \
    F(eng::Ref<eng::ui::Text>, CanReviveCount, NowGold, ReviveCost)                                                    \
    F(eng::Ref<eng::ui::Button>, ReviveButton, CloseButton)
    ENG_DECLARE_FIELDS(GC_REVIVE_UI_CONTROL_FIELDS)

    // The battle whose main fighter died; none once it is gone.
    eng::Ref<BattleStageControl> Battle;

    // Opens the panel on the main canvas for the battle, fills it from the running scene's row and the battle's
    // revives and pauses the game; without a running scene that can be revived it hides itself. A panel that cannot
    // open gives the death back at once.
    static void ShowPanel(BattleStageControl* battle);
    static bool IsShow();
    // The revive button: too few gems give the death back once the box is answered; otherwise the paid revive is
    // asked for behind the connecting overlay.
    void OnRevive();
    // The close button: asks whether to give up; Yes gives the death back (ShowFailUI).
    void OnClose();
    // Hides the panel and tells the battle's level design that the main character is dead.
    static void ShowFailUI(BattleStageControl* battle);

protected:
    void OnAwake() override;

private:
    void Fill();
    // The answer of the paid revive.
    void OnReviveReply(bool revived);
};
ENG_RECORD_DECLARE(ReviveUIControl)
ENG_REGISTER_COMPONENT(ReviveUIControl)

} // namespace Game
