/*
 * Runs the defeat screen from opening to leaving. ShowPanel stores the lost battle and the close
 * callback and activates the object; OnEnable marks the show as pending, and the opener then
 * starts ShowRoutine, which sets the buttons and later pauses the game. The restart, lobby and
 * hint buttons run the callback at most once per opening, hand the scene loader a function text
 * and resume the game. Scene data comes from the loader's current level and the used revives from
 * the battle; either can be absent, so both are checked at each use.
 */
#include "progression/ui/EndGameFailUIControl.h"

#include <utility>

#include "account/AnalysisEventManager.h"
#include "account/data/AccountData.h"
#include "activities/ActivityManager.h"
#include "activities/BusinessActivityManager.h"
#include "activities/data/RewardItems.h"
#include "activities/data/Screens.h"
#include "challenges/AutoMatchControl.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/VersionControlManager.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "presentation/SoundControl.h"
#include "progression/StageControl.h"
#include "progression/data/SceneStaticData.h"
#include "progression/ui/ReviveUIControl.h"
#include "roles/data/Screens.h"
#include "shops/CustomStoreManager.h"
#include "shops/data/Screens.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageMissionControl.h"

namespace Game {

namespace {

std::shared_ptr<LoadLevelInfo> FailLevelInfo() {
    StageControl* loader = StageControl::Instance();
    return loader ? loader->CurrentLevelInfo : nullptr;
}

// Null when there is no loader, no current level or no row for that level, so callers need a
// single check.
std::shared_ptr<SceneStaticData> FailSceneRow() {
    const auto info = FailLevelInfo();
    return info ? info->StaticData() : nullptr;
}

void FailShow(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A reopen action that opens a screen through its ShowPanel and finishes once it is open (or could not open).
// Reopens the screen of a key whose record takes the callback that runs once the opening has ended.
template <class Args> LobbyLinks::ReopenAction ScreenReopenAction(ScreenKey<Args> key) {
    // The key is captured by value because the action outlives this call: it waits in the lobby's
    // reopen list until it is run.
    return [key](std::function<void()> done) { OpenScreen(key, {.onFinished = std::move(done)}); };
}

} // namespace

void EndGameFailUIControl::ShowPanel(BattleStageControl* battle, std::function<void()> inCloseCallback) {
    Open(PanelCanvas::Main, [battle = eng::Ref<BattleStageControl>(battle),
                             callback = std::move(inCloseCallback)](EndGameFailUIControl& panel) {
        // Both members are set before ShowRoutine starts, since the routine takes its revive count
        // from Battle.
        panel.CloseCallback = callback;
        panel.Battle = battle;
        panel.gameObject().SetActive(true);
        // The flag is set only by OnEnable and cleared here. Opening a screen that is already up
        // therefore replaces its callback and battle but starts no second routine, and so no
        // second delayed pause.
        if (std::exchange(panel.showPending_, false)) panel.StartCoroutine(panel.ShowRoutine());
        panel.ShowFirstFailReward();
    });
    // A battle played without an account (a test's stage) triggers no store offer.
    if (CustomStoreManager* stores = AccountRecord() ? Manager<CustomStoreManager>() : nullptr)
        stores->RefreshTriggerList("", "FailStage", "");
    // Without level info the loss is still reported, with an empty scene id.
    const auto info = FailLevelInfo();
    AnalysisEventManager::GameLoseEvent(info ? info->SceneStaticID : std::string{});
}

void EndGameFailUIControl::ShowFirstFailReward() {
    if (BusinessActivityManager::FirstFailGameRecord) return;
    const BusinessActivityManager* events = AccountRecord() ? Manager<BusinessActivityManager>() : nullptr;
    if (!events) return;
    // A table that never arrived (or has no rows) shows no popup.
    const auto table = events->ActivityRweardTables.find(std::string(VersionControlManager::FirstFailGame));
    if (table == events->ActivityRweardTables.end() || !table->second || table->second->AllRewardItems.empty()) return;
    OpenScreen(FirstFailGameControlScreen);
}

bool EndGameFailUIControl::IsShow() {
    CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->IsPanelShow(Name);
}

// Only switches the object off: CloseCallback is not run and a paused game is not resumed, unlike
// when the player leaves through a button.
void EndGameFailUIControl::Hide() {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) return;
    canvas->GetPanelAsync<EndGameFailUIControl>(Name, [](EndGameFailUIControl* panel) {
        if (panel) panel->gameObject().SetActive(false);
    });
}

void EndGameFailUIControl::OnAwake() {
    Listen(ReviveButton, &EndGameFailUIControl::OnClickRevive);
    Listen(ReStartButton, &EndGameFailUIControl::OnClickReStart);
    Listen(LobbyButton, &EndGameFailUIControl::OnClickLobby);
    // Buttons and hints pair up by position. With 4 buttons and 3 texts, buttons 0 to 2 get their
    // hints, button 3 is logged and the loop stops, so later buttons stay without a listener too.
    for (std::size_t i = 0; i < HelpButtons.size(); ++i) {
        if (i >= HelpTexts.size()) {
            eng::log::Error("EndGameFailUIControl: hint button {} has no hint text", i);
            break;
        }
        Listen(HelpButtons[i], &EndGameFailUIControl::OnClickHelp, HelpTexts[i]);
    }
}

StageMissionControl* EndGameFailUIControl::FailStats() const {
    BattleStageControl* stage = Battle.Get();
    return stage ? stage->StageMissionControl.get() : nullptr;
}

void EndGameFailUIControl::OnEnable() {
    SoundControl::PlayBGM(FailSound);
    // Hidden until ShowRoutine has compared the counts, so a revive offered for an earlier battle
    // does not show through.
    FailShow(ReviveButton, false);
    // The routine reads the battle, which the opener hands over right after the screen is shown.
    showPending_ = true;
}

eng::Routine EndGameFailUIControl::ShowRoutine() {
    const auto row = FailSceneRow();
    const StageMissionControl* stats = FailStats();
    // Ending here leaves the revive button hidden, the restart button as it was and the game
    // running.
    if (!row || !stats) co_return;
    // With a ReviveCount of 2, the button shows after 0 or 1 revives and is hidden after 2.
    FailShow(ReviveButton, row->CanRevive() && stats->Revive < row->ReviveCount);
    FailShow(ReStartButton, row->CanReStart);
    co_yield eng::WaitSeconds{PauseDelay};
    GameControl::PauseGame();
    // A multi-player stage with continuous fight on goes on to its next auto-match, as after a victory.
    AutoMatchControl::ProcessNetContinueAutoMatch();
}

void EndGameFailUIControl::OnClickRevive() {
    const auto row = FailSceneRow();
    const StageMissionControl* stats = FailStats();
    // The count is checked again at the click because the button's visibility was decided only
    // once, when the screen opened.
    if (row && stats && stats->Revive < row->ReviveCount) {
        ReviveUIControl::ShowPanel(Battle.Get());
        return;
    }
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"), LocalizationText::Get("UI_Revive_NoCount"));
}

void EndGameFailUIControl::OnClickButton(bool restart) {
    BattleStageControl* stage = Battle.Get();
    if (LevelDesignControl* design = stage ? stage->LevelDesignControl.Get() : nullptr) design->Close();
    // The callback is moved out of the member before it runs, so a second click, or a callback
    // that leads back here, finds it empty.
    if (auto callback = std::exchange(CloseCallback, {})) callback();
    const auto info = FailLevelInfo();
    const auto row = info ? info->StaticData() : nullptr;
    // For a normal battle with scene id "S12" this gives "NextStage-S12", the form
    // AdventureSubListUIControl::OpenFunction uses to select a stage. Other scenes pass an empty
    // text. The prefix must stay equal to NextStagePrefix there.
    const std::string function = row && row->IsNormalBattle() ? "NextStage-" + info->SceneStaticID : std::string{};
    if (StageControl* loader = StageControl::Instance()) {
        if (restart)
            loader->ReloadNowScene(function, nullptr);
        else
            loader->BackLobbyScene(function, false, nullptr);
    } else {
        eng::log::Error("EndGameFailUIControl: no scene controller; the screen stays");
    }
    // Undoes the pause made by ShowRoutine. It stands outside the loader check so that the game
    // does not stay frozen when there is no loader.
    GameControl::ResumeGame();
    gameObject().SetActive(false);
}

void EndGameFailUIControl::OnClickHelp(const std::string& inHint) {
    if (auto callback = std::exchange(CloseCallback, {})) callback();
    // The reopen list is filled before the lobby is requested, so it is ready however soon the
    // lobby comes up.
    SetFailbackUI(inHint);
    if (StageControl* loader = StageControl::Instance())
        loader->BackLobbyScene(inHint, false, nullptr);
    else
        eng::log::Error("EndGameFailUIControl: no scene controller; the hint \"{}\" goes nowhere", inHint);
    GameControl::ResumeGame();
}

void EndGameFailUIControl::SetFailbackUI(const std::string& inHint) {
    auto& actions = ClientServices::Current().Get<LobbyLinks>().ReopenActions();
    // Cleared before any hint is tested, so actions left by an earlier defeat cannot reopen their
    // screens and an unknown hint leaves the list empty.
    actions.clear();
    // The tests are case-sensitive and the first match wins: a hint holding both "Equip" and
    // "Store" opens only the role list.
    if (inHint.find("Equip") != std::string::npos) {
        actions.push_back(ScreenReopenAction(RoleListScreen));
        return;
    }
    if (inHint.find("Store") != std::string::npos) {
        actions.push_back(ScreenReopenAction(SummonShopScreen));
        return;
    }
    if (inHint.find("Rune") == std::string::npos) return;
    // Added before the search for an activity, so that the panel reopens even when none is found,
    // and ahead of the activity's own screen in the list.
    actions.push_back(
        [](std::function<void()> done) { OpenScreen(EventPanelScreen, {.net = true, .onFinished = std::move(done)}); });
    // The activity is chosen now, not when the lobby has loaded.
    const AccountData* account = AccountRecord();
    const ActivityManager* schedule = account ? Manager<ActivityManager>() : nullptr;
    // The account is dereferenced only when schedule is set, which already implies that there is
    // an account.
    const std::vector<std::shared_ptr<ActivityStaticData>> activities =
        schedule ? schedule->ActivityGroupSettingContainer.GetAllMutiPVEActivitys(*account)
                 : std::vector<std::shared_ptr<ActivityStaticData>>{};
    if (activities.empty()) {
        // Without a co-operative activity only the activity panel reopens.
        eng::log::Warning("EndGameFailUIControl: no co-operative activity is open; the hint \"{}\" reopens only the "
                          "activity panel",
                          inHint);
        return;
    }
    // The captured shared pointer keeps the chosen activity alive until the lobby runs the action.
    actions.push_back([activity = activities.front()](std::function<void()> done) {
        OpenScreen(DayActivityPanelScreen, {.activity = activity, .onFinished = std::move(done)});
    });
}

// FailSound is named separately because it is declared outside the field list macro. A field added
// to that macro is covered here without a change.
ENG_RECORD_DEFINE(EndGameFailUIControl, ENG_FIELD(FailSound), ENG_LISTED_FIELDS(GC_END_GAME_FAIL_UI_CONTROL_FIELDS))

} // namespace Game
