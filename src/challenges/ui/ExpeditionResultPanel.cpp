/*
 * Fills the result page of an expedition fight from the battle control and the server reply.
 * ShowPanel hands over the fight's data and Display then draws the banner, the items and both
 * teams. RefreshRoles pairs widgets and fighters by index and takes the HP from the run. The close
 * action is kept in Callback until OnOK takes it out.
 */
#include "challenges/ui/ExpeditionResultPanel.h"

#include <utility>

#include "challenges/ExpeditionBattleControl.h"
#include "challenges/data/ExpeditionData.h"
#include "challenges/ui/widgets/ExpeditionRoleUI.h"
#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "items/ui/widgets/ItemListUIControl.h"
#include "progression/data/StageResultRecords.h"

namespace Game {

ENG_RECORD_DEFINE(ExpeditionResultPanel, ENG_FIELD(PlayerRoleUIs), ENG_FIELD(EnemyRoleUIs),
                  ENG_LISTED_FIELDS(GC_EXPEDITION_RESULT_PANEL_FIELDS))

void ExpeditionResultPanel::ShowPanel(Game::ExpeditionBattleControl* inControl, bool inWin,
                                      std::shared_ptr<SceneResultData> inReply, std::function<void()> inAction) {
    // The opening callback and the panel hold a reference instead of the raw pointer, so
    // RefreshRoles can tell when the control is gone.
    const eng::Ref<Game::ExpeditionBattleControl> control(inControl);
    Open(
        PanelCanvas::Top,
        [control, inWin, reply = std::move(inReply), inAction](ExpeditionResultPanel& panel) {
            panel.Callback = inAction;
            panel.ResultData = reply;
            panel.IsWin = inWin;
            panel.ExpeditionBattleControl = control;
            // Display reads the four fields above, so it must come last.
            panel.Display();
        },
        inAction);
}

void ExpeditionResultPanel::OnAwake() {
    Listen(OKButton, &ExpeditionResultPanel::OnOK);
}

void ExpeditionResultPanel::Display() {
    if (WinObject) WinObject->SetActive(IsWin);
    if (LostObject) LostObject->SetActive(!IsWin);
    // Without a reply an empty list is set, which clears items left from an earlier showing.
    if (RewardItemListUIControl)
        RewardItemListUIControl->SetItems(ResultData ? ResultData->ItemList : ItemListUIControl::ItemList{});
    RefreshRoles(PlayerRoleUIs, nullptr, true);
    RefreshRoles(EnemyRoleUIs, nullptr, false);
}

void ExpeditionResultPanel::RefreshRoles(const std::vector<eng::Ref<ExpeditionRoleUI>>& inWidgets,
                                         const std::shared_ptr<AccountData>& /*inAccount*/, bool inPlayerSide) {
    Game::ExpeditionBattleControl* control = ExpeditionBattleControl.Get();
    // A lasting empty list lets fighters be a reference in every case, including when the control
    // is gone; all widgets are then hidden.
    static const std::vector<eng::Ref<CharacterControl>> none;
    const auto& fighters = !control ? none : (inPlayerSide ? control->Players : control->Enemys);
    const ExpeditionInfo* info = control && control->ExpeditionData ? control->ExpeditionData->Info.get() : nullptr;
    for (std::size_t k = 0; k < inWidgets.size(); ++k) {
        ExpeditionRoleUI* widget = inWidgets[k].Get();
        if (!widget) continue;
        CharacterControl* fighter = k < fighters.size() ? fighters[k].Get() : nullptr;
        if (!fighter || !fighter->CharacterData) {
            widget->gameObject().SetActive(false);
            continue;
        }
        // A widget hidden by an earlier fill has to be switched on again.
        widget->gameObject().SetActive(true);
        const std::string& id = fighter->CharacterData->StaticID;
        // Without a run the bar shows full HP. Player rates are looked up by id alone, enemy rates
        // by id and level.
        float rate = 1.0f;
        if (info) rate = inPlayerSide ? info->GetPlayRoleHPRate(id) : info->GetEnemyRoleHPRate(id, info->Level);
        widget->SetData(nullptr, rate, fighter->CharacterData->CharacterStaticData(), nullptr);
    }
}

void ExpeditionResultPanel::OnOK() {
    gameObject().SetActive(false);
    // Callback is emptied before the action runs, so a second press cannot run it twice.
    if (auto action = std::exchange(Callback, nullptr)) action();
}

} // namespace Game
