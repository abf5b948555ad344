/*
 * Runs the two room-creation dialogs, from opening with a preselected activity to handing the
 * chosen scene back to the caller. The shared template calls each panel's own steps through a cast
 * to T, so they are bound at compile time and need no virtual methods. Choosing an activity
 * redraws what depends on it, and confirming runs the entry checks before the answer goes out.
 * NowActivity and NowScene carry the selection between these steps, and they outlast a hide, so a
 * reopened panel starts from its last choice unless the caller's arguments replace it.
 */
#include "challenges/ui/CreateRoomPanels.h"

#include <algorithm>
#include <utility>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityGroupSettingContainer.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/ui/widgets/ActivityUIControl.h"
#include "activities/ui/widgets/DayActivitySceneUI.h"
#include "challenges/ChallengeScreenParts.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "items/ItemIconControl.h"
#include "progression/data/SceneStaticData.h"
#include "stage/StageEntry.h"

namespace Game {

ENG_RECORD_DEFINE(CreateNetScenePanel, ENG_LISTED_FIELDS(GC_CREATE_NET_SCENE_PANEL_FIELDS))
ENG_RECORD_DEFINE(CreateCoGamePanel, ENG_LISTED_FIELDS(GC_CREATE_CO_GAME_PANEL_FIELDS))

namespace {

// The cell's toggle with its old listeners dropped (cells are reused).
eng::ui::Toggle* CellToggle(eng::GameObject& inCell) {
    auto* toggle = inCell.GetComponentInChildren<eng::ui::Toggle>(true);
    if (toggle) toggle->onValueChanged.RemoveAllListeners();
    return toggle;
}

// A toggle missing from the layout counts as off.
bool IsOn(const eng::Ref<eng::ui::Toggle>& inToggle) {
    return inToggle && inToggle->isOn();
}

} // namespace

template <class T>
void CreateRoomPanelBase<T>::ShowPanel(std::shared_ptr<ActivityStaticData> inActivity,
                                       std::shared_ptr<SceneStaticData> inSceneStaticData,
                                       CreateRoomCallback inCallback) {
    Panel<T>::Open(
        PanelCanvas::Main,
        [inActivity, inSceneStaticData, inCallback](T& panel) {
            panel.Callback = inCallback;
            // The order matters: ChooseActivity may clear NowScene, so the caller's scene is set
            // after it, and InitAllData comes last because it draws from both.
            panel.ChooseActivity(inActivity);
            if (inSceneStaticData) panel.NowScene = inSceneStaticData;
            panel.InitAllData();
        },
        [inCallback] {
            // A panel that cannot open still answers, so the caller is not left waiting.
            if (inCallback) inCallback(nullptr, false);
        });
}

template <class T> void CreateRoomPanelBase<T>::OnAwake() {
    T& self = static_cast<T&>(*this);
    EmptyActivity = std::make_shared<ActivityStaticData>();
    this->ListCells(self.ActivityLoopScrollRect.Get(), self.ActivityTemplate.Get(), &T::DisplayActivityItem);
    // Without an activity list this stays false and InitAllData does nothing, its DisplayScenes
    // step included.
    listReady_ = self.ActivityLoopScrollRect != nullptr;
    this->Listen(self.ConfirmButton, &T::OnCreate);
    this->Listen(self.CancelButton, &T::Hide);
    // Must come before InitAllData, which ends in DisplayScenes; the stage panel refills its scene
    // list there and needs the cell drawer that OnPanelAwake attaches.
    self.OnPanelAwake();
    InitAllData();
}

// The exchange empties Callback before calling it, so a second disable, or one caused by the
// callback itself, finds nothing left to report.
template <class T> void CreateRoomPanelBase<T>::OnDisable() {
    // Closing any other way than by creating reports that nothing was chosen.
    if (auto callback = std::exchange(Callback, nullptr)) callback(nullptr, false);
}

template <class T> void CreateRoomPanelBase<T>::InitAllData() {
    if (!listReady_) return;
    T& self = static_cast<T&>(*this);
    AllPVEActivitys = self.Activities();
    // Fills in a default only; an activity set by ChooseActivity or kept from an earlier opening
    // stays, even if it is not in the list.
    if (!NowActivity && !AllPVEActivitys.empty()) NowActivity = AllPVEActivitys.front();
    self.ActivityLoopScrollRect->SetTotalCount(static_cast<int>(AllPVEActivitys.size()));
    self.ActivityLoopScrollRect->RefillCells(0);
    self.DisplayScenes();
}

template <class T> void CreateRoomPanelBase<T>::DisplayActivityItem(eng::GameObject& cell, int index) {
    if (index < 0 || index >= static_cast<int>(AllPVEActivitys.size())) return;
    const auto row = AllPVEActivitys[static_cast<std::size_t>(index)];
    if (auto* entry = cell.GetComponentInChildren<ActivityUIControl>(true)) entry->SetActivityStaticData(row);
    if (eng::ui::Toggle* toggle = CellToggle(cell)) {
        // Set without notifying, since drawing a cell must not count as a selection and re-enter
        // OnActivitySelect. Rows are compared by pointer, not by id.
        toggle->SetIsOnWithoutNotify(row == NowActivity);
        this->Listen(toggle->onValueChanged, &T::OnActivitySelect, row);
    }
}

// With A selected, turning B on makes B the current activity and redraws the cells, which clears
// A's toggle silently. Turning B off by a second click reaches the else branch, which switches it
// back on.
template <class T>
void CreateRoomPanelBase<T>::OnActivitySelect(std::shared_ptr<ActivityStaticData> inActivity, bool inOn) {
    T& self = static_cast<T&>(*this);
    if (inOn) {
        if (inActivity == NowActivity) return;
        NowActivity = std::move(inActivity);
        // Cleared before DisplayScenes so that the stage panel picks the new activity's first
        // scene instead of keeping one from the old activity.
        NowScene = nullptr;
        self.DisplayScenes();
        // The other cells' toggles go off.
        if (self.ActivityLoopScrollRect) self.ActivityLoopScrollRect->RefreshCells();
    } else if (inActivity == NowActivity && self.ActivityLoopScrollRect) {
        // One activity stays selected: refilling turns its toggle on again.
        self.ActivityLoopScrollRect->RefillCells(IndexOf(AllPVEActivitys, NowActivity));
    }
}

template <class T> void CreateRoomPanelBase<T>::ResetAllToggle(eng::ui::Toggle& inToggle) {
    EngineHelper::ResetAllToggle(&inToggle);
}

template <class T>
void CreateRoomPanelBase<T>::CreateAfterChecks(std::shared_ptr<SceneStaticData> inScene, bool inFlag) {
    // The check may answer after the panel is gone, so the lambda holds a handle and looks the
    // panel up again; a null result drops the answer.
    auto answer = [self = this->Self(), inScene, inFlag](bool passed) {
        T* panel = self.Get();
        if (!passed || !panel) return;
        // Taken out before Hide, because hiding leads to OnDisable, which would otherwise report
        // that nothing was chosen ahead of the real answer.
        auto callback = std::exchange(panel->Callback, nullptr);
        panel->Hide();
        if (callback) callback(inScene, inFlag);
    };
    if (!inScene) return answer(true);
    ClientServices::Current().Get<StageEntry>().CheckLimit(inScene, "", 1, std::move(answer));
}

template <class T> void CreateRoomPanelBase<T>::ShowSceneName() {
    if (const auto& name = static_cast<T&>(*this).SceneName)
        name->text = NowScene ? LocalizationText::Get(NowScene->Name) : "";
}

// The template's bodies live in this source file, so other files can link to them only through
// these instantiations. A further panel type needs its own line here.
template class CreateRoomPanelBase<CreateNetScenePanel>;
template class CreateRoomPanelBase<CreateCoGamePanel>;

// ---- CreateCoGamePanel

std::vector<std::shared_ptr<ActivityStaticData>> CreateCoGamePanel::Activities() const {
    const AccountData* data = AccountRecord();
    ActivityManager* activities = data ? Manager<ActivityManager>() : nullptr;
    if (!activities) return {};
    return activities->ActivityGroupSettingContainer.GetAllNetPVEActivitys(*data, false);
}

// NowScene is left alone here, because OnCreate looks the scene up afresh; a scene passed to
// ShowPanel therefore does not affect what this panel answers.
void CreateCoGamePanel::ChooseActivity(std::shared_ptr<ActivityStaticData> inActivity) {
    NowActivity = inActivity && !inActivity->ID.empty() ? std::move(inActivity)
                                                        : ActivityStaticData::GetStaticData(InitActivityID);
}

void CreateCoGamePanel::DisplayScenes() {
    if (NowActivity && BossImage) ItemIconControl::GetIconSrpite(NowActivity->Icon, BossImage.Get());
}

void CreateCoGamePanel::OnPanelAwake() {
    for (const auto* toggle : {&LevelToggle_Easy, &LevelToggle_Normal, &LevelToggle_Hard})
        if (*toggle) Listen((*toggle)->onValueChanged, &CreateCoGamePanel::OnLevelSelect);
}

// Runs on any change of the three toggles, on or off, and reads their state afresh. The first one
// that is on and interactable wins, in the order easy, normal, hard; with normal and hard both on,
// level becomes "2". If none qualifies, the previous level stays.
void CreateCoGamePanel::OnLevelSelect() {
    auto chosen = [](const eng::Ref<eng::ui::Toggle>& toggle) {
        return toggle && toggle->isOn() && toggle->interactable;
    };
    if (chosen(LevelToggle_Easy))
        level = "1";
    else if (chosen(LevelToggle_Normal))
        level = "2";
    else if (chosen(LevelToggle_Hard))
        level = "3";
}

void CreateCoGamePanel::OnCreate() {
    if (!NowActivity) return;
    const auto scenes = SceneStaticData::GetStaticDataByActivity(NowActivity->ID, std::string_view());
    const auto it = std::find_if(scenes.begin(), scenes.end(),
                                 [this](const auto& scene) { return scene && scene->ClassID == level; });
    // With level "3" and scenes of ClassID "1", "2" and "3", the third is taken. With no match
    // NowScene becomes null, and CreateAfterChecks answers that at once without a stage check.
    NowScene = it != scenes.end() ? *it : nullptr;
    ShowSceneName();
    CreateAfterChecks(NowScene, IsOn(LevelToggle_Easy));
}

// ---- CreateNetScenePanel

std::vector<std::shared_ptr<ActivityStaticData>> CreateNetScenePanel::Activities() const {
    const AccountData* data = AccountRecord();
    ActivityManager* activities = data ? Manager<ActivityManager>() : nullptr;
    if (!activities) return {};
    return activities->ActivityGroupSettingContainer.GetAllMutiPVEActivitys(*data);
}

void CreateNetScenePanel::ChooseActivity(std::shared_ptr<ActivityStaticData> inActivity) {
    // No activity given means the current one is kept, along with its scene.
    if (!inActivity) return;
    // A scene kept from an opening on another activity is not one of this activity's.
    if (inActivity != NowActivity) NowScene = nullptr;
    NowActivity = std::move(inActivity);
}

void CreateNetScenePanel::OnPanelAwake() {
    ListCells(SceneLoopScrollRect.Get(), SceneTemplate.Get(), &CreateNetScenePanel::DisplaySceneItem);
}

void CreateNetScenePanel::DisplayScenes() {
    // Emptied first, so that without an activity the list is drawn with a count of zero rather
    // than with old rows.
    AllScenes.clear();
    if (NowActivity) {
        const AccountData* data = AccountRecord();
        AllScenes = data ? NowActivity->GetActivityScenes(*data) : NowActivity->GetActivityScenes(std::string_view());
        // Only an unset scene gets the default, which preserves the one handed to ShowPanel.
        if (!AllScenes.empty() && !NowScene) NowScene = AllScenes.front();
    }
    ShowSceneName();
    if (!SceneLoopScrollRect) return;
    SceneLoopScrollRect->SetTotalCount(static_cast<int>(AllScenes.size()));
    SceneLoopScrollRect->RefillCells(0);
}

void CreateNetScenePanel::DisplaySceneItem(eng::GameObject& cell, int index) {
    if (index < 0 || index >= static_cast<int>(AllScenes.size())) return;
    auto* card = cell.GetComponentInChildren<DayActivitySceneUI>(true);
    if (!card) return;
    const auto scene = AllScenes[static_cast<std::size_t>(index)];
    card->SetSceneStaticData(scene);
    if (eng::ui::Toggle* toggle = CellToggle(cell)) {
        toggle->SetIsOnWithoutNotify(scene == NowScene);
        Listen(toggle->onValueChanged, &CreateNetScenePanel::OnSceneSelect, scene);
    }
}

// Works like OnActivitySelect: the redraw clears the previous cell's toggle, and switching off the
// current scene refills from its index to turn it on again.
void CreateNetScenePanel::OnSceneSelect(std::shared_ptr<SceneStaticData> inScene, bool inOn) {
    if (inOn) {
        NowScene = std::move(inScene);
        ShowSceneName();
        if (SceneLoopScrollRect) SceneLoopScrollRect->RefreshCells();
    } else if (inScene == NowScene && SceneLoopScrollRect) {
        SceneLoopScrollRect->RefillCells(IndexOf(AllScenes, NowScene));
    }
}

void CreateNetScenePanel::OnCreate() {
    // Unlike the boss panel, this one never answers a confirm without a scene; the press is
    // ignored and the panel stays open.
    if (!NowScene || NowScene->ID.empty()) return;
    CreateAfterChecks(NowScene, IsOn(AutoMatchToggle));
}

} // namespace Game
