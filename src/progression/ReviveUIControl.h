#pragma once

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Game {

// The revive offer when the main character dies in a scene that can be revived: how many revives are left and
// the price. Reviving runs the battle stage's revive on the client object; closing gives the death back to the
// level design. The paid revive request and the gold check land with the stage requests.
class ReviveUIControl final : public Panel<ReviveUIControl> {
public:
    static constexpr const char* Name = "UI/Stage/ReviveUIControl";

    eng::Ref<eng::ui::Text> CanReviveCount;
    eng::Ref<eng::ui::Text> NowGold;
    eng::Ref<eng::ui::Text> ReviveCost;
    eng::Ref<eng::ui::Button> ReviveButton;
    eng::Ref<eng::ui::Button> CloseButton;

    // Opens the panel on the main canvas and fills it from the running scene's row and the stage's revives; a
    // panel that cannot open gives the death back at once.
    static void ShowPanel();
    static bool IsShow();
    // The revive button: hides the panel and starts the battle stage's revive on the client object.
    void OnRevive();
    // The close button: hides the panel and gives the death back (ShowFailUI).
    void OnClose();
    // Tells the level design that the main character is dead.
    static void ShowFailUI();

protected:
    void OnAwake() override;

private:
    void Fill();
};
ENG_RECORD(ReviveUIControl, ENG_FIELD(CanReviveCount), ENG_FIELD(NowGold), ENG_FIELD(ReviveCost),
           ENG_FIELD(ReviveButton), ENG_FIELD(CloseButton))
ENG_REGISTER_COMPONENT(ReviveUIControl)

} // namespace Game
