#pragma once

#include <memory>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class AccountData;
class ExpeditionRoleUI;
class RewardUIItem;
class SceneStaticData;

// An expedition stage card: the stage's name and reward, its opponent (name, head picture, level, fight value)
// with the opposing roles at the HP they have left, the won mark, and the enter button, enabled only on the run's
// current stage. A stage without an opponent yet shows "????" placeholders under a mask. The expedition page uses
// it for its selected stage and its stage list; the team-selection screen shows one for an expedition stage.
// Every part but the role widgets is optional.
class ExpeditionSceneUI final : public Panel<ExpeditionSceneUI> {
public:
    static constexpr const char* Name = "UI/Expedition/ExpeditionSceneUI";
    // The head picture of an opponent not known yet.
    static constexpr const char* UnknownHead = "Icon/Head/C_000";

#define GC_EXPEDITION_SCENE_UI_FIELDS(F)                                                                               \
    F(eng::Ref<eng::ui::Text>, SceneName, AccountName, LevelText, FightPoint)                                          \
    F(eng::Ref<Game::RewardUIItem>, RewardUIItem)                                                                      \
    F(eng::Ref<eng::ui::Image>, LeaderIcon)                                                                            \
    F(eng::Ref<eng::GameObject>, Mask, Clear)                                                                          \
    F(eng::Ref<eng::ui::Button>, EnterButton)
    ENG_DECLARE_FIELDS(GC_EXPEDITION_SCENE_UI_FIELDS)
    std::vector<eng::Ref<ExpeditionRoleUI>> RoleUIs;

    std::shared_ptr<Game::SceneStaticData> SceneStaticData;
    // The opponent shown, or none.
    std::shared_ptr<Game::AccountData> AccountData;
    // The stage index shown.
    int Level = 0;

    // Fills the card for a stage; without an opponent the placeholders and the mask, the roles and the enter
    // button left as they were.
    void SetSceneInfo(std::shared_ptr<Game::SceneStaticData> inScene, std::shared_ptr<Game::AccountData> inAccount,
                      int inLevel);
    // The opponent's roles in their map's order at their HP rate for the card's stage; widgets past them empty.
    void DisplayRoles();
};
ENG_RECORD_DECLARE(ExpeditionSceneUI)
ENG_REGISTER_COMPONENT(ExpeditionSceneUI)

} // namespace Game
