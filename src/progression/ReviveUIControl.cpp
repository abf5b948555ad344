/*
 * Offers a revive after the player's death and leads on to either the revive or the defeat
 * handling. Opening fills in the remaining revives, the gold held and the price from the running
 * stage, its scene row and the account. The revive button starts the battle's revive coroutine;
 * closing, or having no battle or client object, goes to the level design's OnPlayerDead instead.
 */
#include "progression/ReviveUIControl.h"

#include <algorithm>
#include <string>

#include "account/AccountData.h"
#include "account/AccountInfo.h"
#include "content/LocalizationText.h"
#include "core/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "engine/core/GameObject.h"
#include "progression/LoadLevelInfo.h"
#include "progression/SceneStaticData.h"
#include "progression/StageControl.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/StageMissionControl.h"

namespace Game {

namespace {
// Null without a driver, a current level or a row for its id; Fill then shows zeros.
std::shared_ptr<SceneStaticData> RunningSceneRow() {
    StageControl* loader = StageControl::Instance();
    return loader && loader->CurrentLevelInfo ? loader->CurrentLevelInfo->StaticData() : nullptr;
}
} // namespace

void ReviveUIControl::ShowPanel() {
    // ShowFailUI is static and the callback captures nothing, so it can run without a panel
    // instance.
    Open(
        PanelCanvas::Main, [](ReviveUIControl& panel) { panel.Fill(); }, [] { ShowFailUI(); });
}

bool ReviveUIControl::IsShow() {
    CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->IsPanelShow(Name);
}

void ReviveUIControl::OnAwake() {
    Listen(ReviveButton, &ReviveUIControl::OnRevive);
    Listen(CloseButton, &ReviveUIControl::OnClose);
}

// Takes a snapshot: the texts are not updated here when the gold or the revive count changes
// later. An unset text field is skipped.
void ReviveUIControl::Fill() {
    const auto row = RunningSceneRow();
    BattleStageControl* stage = BattleStageControl::Instance();
    const int used = stage && stage->StageMissionControl ? stage->StageMissionControl->Revive : 0;
    const int count = row ? row->ReviveCount : 0;
    const int cost = row ? row->ReviveCost : 0;
    // Clamped for display: 3 allowed and 1 used shows 2, while 1 allowed and 2 used shows 0.
    if (eng::ui::Text* left = CanReviveCount.Get())
        left->text = LocalizationText::GetFormat("UI_Revive_Remain", std::max(0, count - used));
    if (eng::ui::Text* gold = NowGold.Get()) {
        GameControl* control = GameControl::Existing();
        const auto account = control ? control->AccountData() : nullptr;
        gold->text = std::to_string(account && account->Info ? account->Info->Gold() : 0);
    }
    if (eng::ui::Text* price = ReviveCost.Get()) price->text = LocalizationText::GetFormat("UI_Revive_Cost", cost);
}

void ReviveUIControl::OnRevive() {
    Hide();
    BattleStageControl* stage = BattleStageControl::Instance();
    GameControl* control = GameControl::Existing();
    if (!stage || !control) {
        ShowFailUI();
        return;
    }
    // Started on the client object rather than on this panel, which has just been hidden.
    control->StartCoroutine(stage->Revive());
}

void ReviveUIControl::OnClose() {
    Hide();
    ShowFailUI();
}

// Does nothing when the battle or its level design is gone.
void ReviveUIControl::ShowFailUI() {
    BattleStageControl* stage = BattleStageControl::Instance();
    if (LevelDesignControl* design = stage ? stage->LevelDesignControl.Get() : nullptr) design->OnPlayerDead();
}

} // namespace Game
