#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class AccountData;
class ExpeditionBattleControl;
class ExpeditionRoleUI;
class ItemListUIControl;
class SceneResultData;

// The result of an expedition fight ("UI/Activity/ExpeditionResultPanel", top canvas): the win or loss banner,
// the reply's drops and both teams with the HP the fight left them, read from the run the fight's end updated.
// Its OK button hides it and runs the close action.
class ExpeditionResultPanel final : public Panel<ExpeditionResultPanel> {
public:
    static constexpr const char* Name = "UI/Activity/ExpeditionResultPanel";

#define GC_EXPEDITION_RESULT_PANEL_FIELDS(F)                                                                           \
    F(eng::Ref<Game::ItemListUIControl>, RewardItemListUIControl)                                                      \
    F(eng::Ref<eng::GameObject>, WinObject, LostObject)                                                                \
    F(eng::Ref<eng::ui::Button>, OKButton)
    ENG_DECLARE_FIELDS(GC_EXPEDITION_RESULT_PANEL_FIELDS)
    std::vector<eng::Ref<ExpeditionRoleUI>> PlayerRoleUIs;
    std::vector<eng::Ref<ExpeditionRoleUI>> EnemyRoleUIs;
    eng::Ref<Game::ExpeditionBattleControl> ExpeditionBattleControl;
    std::shared_ptr<SceneResultData> ResultData;
    bool IsWin = false;
    std::function<void()> Callback;

    // Opens the panel for the fight; when it cannot open the action runs at once, so the player is not left in
    // the finished battle.
    static void ShowPanel(Game::ExpeditionBattleControl* inControl, bool inWin,
                          std::shared_ptr<SceneResultData> inReply, std::function<void()> inAction);
    // Fills one side's widgets from the control's fighters: each fighter's HP rate in the updated run, the
    // widgets past the fighters hidden. The account is not read.
    void RefreshRoles(const std::vector<eng::Ref<ExpeditionRoleUI>>& inWidgets,
                      const std::shared_ptr<AccountData>& inAccount, bool inPlayerSide);
    void OnOK();

protected:
    void OnAwake() override;

private:
    void Display();
};
ENG_RECORD_DECLARE(ExpeditionResultPanel)
ENG_REGISTER_COMPONENT(ExpeditionResultPanel)

} // namespace Game
