/*
 * Carries a revive offer from opening to its outcome. ShowPanel hands over the battle and Fill
 * writes the numbers and pauses the game; OnRevive then checks the price and sends the request,
 * and OnReviveReply resumes play and starts the battle's revive. Giving up, lacking gold and
 * failing to open all lead to ShowFailUI. The scene row and the gold are read anew at each step,
 * while the battle is kept as a reference that has to be tested before use.
 */
#include "progression/ui/ReviveUIControl.h"

#include <algorithm>
#include <string>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "content/LocalizationText.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "net/http/WWWError.h"
#include "progression/StageControl.h"
#include "progression/StageManager.h"
#include "progression/data/SceneStaticData.h"
#include "progression/ui/EndGameFailUIControl.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageMissionControl.h"

namespace Game {

namespace {
// One null result covers a missing loader, missing level info and a level without a static row, so
// callers test a single pointer.
std::shared_ptr<SceneStaticData> RunningSceneRow() {
    StageControl* loader = StageControl::Instance();
    return loader && loader->CurrentLevelInfo ? loader->CurrentLevelInfo->StaticData() : nullptr;
}

// A missing account counts as 0 gold.
std::int64_t HeldGold() {
    const AccountData* account = ReviveUIControl::AccountRecord();
    return account && account->Info ? account->Info->Gold() : 0;
}
} // namespace

void ReviveUIControl::ShowPanel(BattleStageControl* battle) {
    // The panel may open after this call has returned, so both callbacks keep a Ref, which turns
    // empty if the battle goes away, instead of the raw pointer.
    const eng::Ref<BattleStageControl> held(battle);
    Open(
        PanelCanvas::Main,
        [held](ReviveUIControl& panel) {
            // Has to precede Fill, which reads the used revives from Battle.
            panel.Battle = held;
            panel.Fill();
        },
        [held] { ShowFailUI(held.Get()); });
}

bool ReviveUIControl::IsShow() {
    CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->IsPanelShow(Name);
}

void ReviveUIControl::OnAwake() {
    Listen(ReviveButton, &ReviveUIControl::OnRevive);
    Listen(CloseButton, &ReviveUIControl::OnClose);
}

void ReviveUIControl::Fill() {
    const auto row = RunningSceneRow();
    if (!row || !row->CanRevive()) {
        eng::log::Warning("ReviveUIControl: the running scene cannot be revived; the panel hides");
        Hide();
        return;
    }
    BattleStageControl* stage = Battle.Get();
    // With no battle or mission control, no revive counts as used and the full allowance is shown.
    const int used = stage && stage->StageMissionControl ? stage->StageMissionControl->Revive : 0;
    // An allowance of 3 with 1 used shows 2; with 4 used the difference is -1 and the clamp shows
    // 0.
    if (eng::ui::Text* left = CanReviveCount.Get())
        left->text = LocalizationText::GetFormat("UI_Revive_Remain", std::max(0, row->ReviveCount - used));
    if (eng::ui::Text* gold = NowGold.Get()) gold->text = std::to_string(HeldGold());
    if (eng::ui::Text* price = ReviveCost.Get())
        price->text = LocalizationText::GetFormat("UI_Revive_Cost", row->ReviveCost);
    // Pausing comes last, so the early return above does not stop the game behind a hidden panel.
    GameControl::PauseGame();
}

void ReviveUIControl::OnRevive() {
    const auto row = RunningSceneRow();
    // The manager is looked up only when both row and account exist, so the one null test below
    // covers all three.
    StageManager* stages = row && AccountRecord() ? Manager<StageManager>() : nullptr;
    if (!stages) {
        eng::log::Error("ReviveUIControl: no running scene or account; the death is given back");
        ShowFailUI(Battle.Get());
        return;
    }
    // Exact change is enough: at a price of 50, holding 50 goes on to the request and 49 brings up
    // the box.
    if (HeldGold() < row->ReviveCost) {
        // Whatever the answer, the death goes back to the stage; so it does when no box can be shown.
        if (!MessageBoxControl::ShowMessage(
                LocalizationText::Get("UI_MsgBox_Msg"), LocalizationText::Get("UI_MsgBox_GoldNotEnough"),
                [battle = Battle](MessageBoxControl::eMessageBoxResult) { ShowFailUI(battle.Get()); }))
            ShowFailUI(Battle.Get());
        return;
    }
    // The overlay goes up before the request is sent, so even an immediate reply finds it there to
    // take down. Show and Hide must use the same key.
    ConnectionUI::Show("");
    // An empty error pointer means success. The overlay is removed before the reply is handled,
    // whichever way the answer went.
    stages->Revive(row->ID, [reply = Bind(&ReviveUIControl::OnReviveReply)](std::shared_ptr<WWWError> error) {
        ConnectionUI::Hide("");
        reply(!error);
    });
}

void ReviveUIControl::OnReviveReply(bool revived) {
    // A refused revive leaves the panel open and the game paused: the player may try again or give up.
    if (!revived) return;
    GameControl::ResumeGame();
    BattleStageControl* stage = Battle.Get();
    GameControl* control = GameControl::Existing();
    // The routine is started on the client object and not on this panel, which is hidden just
    // below.
    if (stage && control)
        control->StartCoroutine(stage->Revive());
    else
        eng::log::Error("ReviveUIControl: revived without a running battle");
    Hide();
    // The offer can also be opened from the defeat screen, which would otherwise stay up over the
    // revived battle.
    if (EndGameFailUIControl::IsShow()) EndGameFailUIControl::Hide();
}

void ReviveUIControl::OnClose() {
    // Any answer but Yes leaves the offer open. The battle is copied into the callback, so the
    // answer does not reach through the panel.
    MessageBoxControl::CheckMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                    LocalizationText::Get("UI_MsgBox_NoRevive"),
                                    [battle = Battle](MessageBoxControl::eMessageBoxResult answer) {
                                        if (answer == MessageBoxControl::eMessageBoxResult::Yes)
                                            ShowFailUI(battle.Get());
                                    });
}

// Static and given its battle, so it also works when no panel was opened. Without a battle or
// level design it only hides the panel.
void ReviveUIControl::ShowFailUI(BattleStageControl* battle) {
    if (CanvasControl* canvas = CanvasControl::Instance())
        if (auto* panel = dynamic_cast<ReviveUIControl*>(canvas->FindPanel(Name))) panel->Hide();
    if (LevelDesignControl* design = battle ? battle->LevelDesignControl.Get() : nullptr) design->OnPlayerDead();
}

ENG_RECORD_DEFINE(ReviveUIControl, ENG_LISTED_FIELDS(GC_REVIVE_UI_CONTROL_FIELDS))

} // namespace Game
