/*
 * Draws the expedition page from the run the manager holds and turns its buttons into store, fight
 * and sweep actions. Creation asks the manager for the run, and the reply leads to DisplayScenes,
 * which fills Scenes and theExpeditionData for the handlers after it. The run's level counts the
 * stages won, so it is also the index of the stage to fight next. Selecting a stage redraws the
 * big card and refills the list, whose cells lead back to the selection. The sweep runs as a
 * routine outside the page and holds only a reference that may have become empty.
 */
#include "challenges/ui/ExpeditionPanel.h"

#include <algorithm>
#include <utility>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "activities/data/ActivityStaticData.h"
#include "challenges/ExpeditionManager.h"
#include "challenges/data/ExpeditionData.h"
#include "challenges/ui/widgets/ExpeditionSceneUI.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/LobbyPanelOpener.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "items/data/ItemData.h"
#include "items/data/Screens.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/Screens.h"
#include "shops/data/Screens.h"
#include "stage/StageEntry.h"
#include "stage/StageOutcomes.h"

namespace Game {

ENG_RECORD_DEFINE(ExpeditionPanel, ENG_FIELD(StageImage), ENG_FIELD(StageList),
                  ENG_LISTED_FIELDS(GC_EXPEDITION_PANEL_FIELDS))

namespace {

ExpeditionManager* Expeditions() {
    return ExpeditionPanel::Manager<ExpeditionManager>();
}

// The record of a scene has no entry left today.
bool AtPassLimit(const SceneStaticData& scene, const SceneData& record) {
    // True when one more entry would exceed the limit: with a limit of 1, 0 entries give 1 > 1
    // (false) and 1 entry gives 2 > 1 (true). A limit of 0 or less never blocks.
    return scene.PassLimit > 0 && record.ToDayTimes + 1 > scene.PassLimit;
}

void ShowNotice(const char* textKey) {
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"), LocalizationText::Get(textKey));
}

} // namespace

void ExpeditionPanel::ShowPanel(std::function<void(ExpeditionPanel*)> inCallback) {
    LobbyPanelOpener::Open<ExpeditionPanel>(
        std::move(inCallback), [](std::function<void(ExpeditionPanel*)> reopened) { ShowPanel(std::move(reopened)); });
}

void ExpeditionPanel::OnAwake() {
    Listen(StoreButton, &ExpeditionPanel::OnStore);
    Listen(MopButton, &ExpeditionPanel::OnMoppingUp);
    // OnSceneSelect changes what the card shows, not its button, so one listener set here serves
    // every selected stage.
    if (NowSceneUI) Listen(NowSceneUI->EnterButton, &ExpeditionPanel::OnEnterScene);
    if (SceneList) ListCells(SceneList.Get(), SceneCell.Get(), &ExpeditionPanel::OnShowScene);
    // The reply may come after the page is gone, so the callback holds a reference and checks it.
    // Both reply arguments are ignored because DisplayScenes reads the run from the manager.
    if (ExpeditionManager* manager = Expeditions())
        manager->QueryData([self = Self()](auto, auto) {
            if (ExpeditionPanel* page = self.Get()) page->DisplayScenes();
        });
}

void ExpeditionPanel::OnEnable() {
    RefreshMopButton();
}

void ExpeditionPanel::RefreshMopButton() {
    if (MopButton) MopButton->gameObject().SetActive(true);
    // The button itself stays visible; only the mark over it depends on the first stage's record.
    // A missing account, record or scene counts as not used.
    if (!MopButton_used) return;
    const AccountData* data = AccountRecord();
    const auto record = data ? data->GetSceneData(ExpeditionInfo::StageSceneIDs.front()) : nullptr;
    const auto scene = SceneStaticData::GetStaticData(ExpeditionInfo::StageSceneIDs.front());
    MopButton_used->SetActive(record && scene && AtPassLimit(*scene, *record));
}

int ExpeditionPanel::StagePicture(int inIndex, int inLevel) {
    const bool won = inIndex < inLevel;
    // The last stage has its own pair of pictures and must be caught here, or index 14 would fall
    // through to the normal ones. At level 6, index 5 gives 3, index 6 gives 0 and index 14 gives
    // 4; at level 15, index 14 gives 5.
    if (inIndex == StageCount - 1) return inLevel >= StageCount ? 5 : 4;
    if (inIndex == 2 || inIndex == 5 || inIndex == 8 || inIndex == 11) return won ? 3 : 2;
    return won ? 1 : 0;
}

void ExpeditionPanel::DisplayScenes() {
    RefreshMopButton();
    const AccountData* data = AccountRecord();
    const auto activity = ActivityStaticData::ExpeditionActivityStaticData();
    // Both the activity and the account are needed; without either the list becomes empty, and the
    // index checks in OnSceneSelect and OnShowScene then reject every stage.
    Scenes = activity && data ? activity->GetActivityScenes(*data) : std::vector<std::shared_ptr<SceneStaticData>>{};
    const ExpeditionManager* manager = Expeditions();
    // The page shares this run until the next DisplayScenes. OnMoppingUp asks the manager again
    // instead of using this pointer.
    theExpeditionData = manager ? manager->ExpeditionData : nullptr;
    // Leaving here keeps the marks, the card and the list count as they were last drawn, although
    // Scenes has already been replaced.
    if (!theExpeditionData) {
        eng::log::Warning("ExpeditionPanel: no expedition run is held; nothing is drawn");
        return;
    }
    const int level = theExpeditionData->Info->Level;
    // Once all 15 stages are won the level is 15, one past the last index, so the card stays on
    // stage 14.
    const int shown = level < StageCount ? level : StageCount - 1;
    if (shown >= 0 && static_cast<std::size_t>(shown) >= Scenes.size())
        eng::log::Error("ExpeditionPanel: the expedition has {} stages; stage {} has none", Scenes.size(), shown);
    // The selection needs Scenes and theExpeditionData, so it comes after both are set.
    OnSceneSelect(shown);
    for (int i = 0; i < static_cast<int>(StageList.size()) && i < StageCount; ++i) {
        eng::GameObject* mark = StageList[static_cast<std::size_t>(i)].Get();
        if (!mark) continue;
        if (eng::GameObject* bg = mark->FindChild("Img_Bg"))
            if (auto* image = bg->GetComponent<eng::ui::Image>()) {
                const int picture = StagePicture(i, level);
                // StagePicture gives 0 to 5; with a shorter picture list the mark keeps the sprite
                // it has.
                if (picture < static_cast<int>(StageImage.size()))
                    image->sprite = StageImage[static_cast<std::size_t>(picture)];
            }
        // At level 15 no index matches, so a finished run shows no arrow.
        if (eng::GameObject* arrow = mark->FindChild("Arrow")) arrow->SetActive(i == level);
    }
    if (SceneList) {
        // The refill inside OnSceneSelect still used the earlier count, so the list gets the new
        // count and is filled once more.
        SceneList->SetTotalCount(static_cast<int>(Scenes.size()));
        SceneList->RefillCells();
    }
}

void ExpeditionPanel::OnShowScene(eng::GameObject& inCell, int inIndex) {
    auto* card = inCell.GetComponent<ExpeditionSceneUI>();
    // The list can ask for an index beyond Scenes while its count is older than the stage list, so
    // the index is checked before it is used.
    if (!card || inIndex < 0 || static_cast<std::size_t>(inIndex) >= Scenes.size()) return;
    card->SetSceneInfo(Scenes[static_cast<std::size_t>(inIndex)],
                       theExpeditionData ? theExpeditionData->GetEnemy(inIndex) : nullptr, inIndex);
    if (auto* toggle = inCell.GetComponent<eng::ui::Toggle>()) {
        // The cell is selected when it holds the same scene as the big card. That is why the
        // cell's own scene has to be set first.
        const bool selected = NowSceneUI && NowSceneUI->SceneStaticData == card->SceneStaticData;
        // A reused cell still carries the listener of its earlier index at this point. A notifying
        // change could select that stage and start another refill in the middle of this one.
        toggle->SetIsOnWithoutNotify(selected);
        // The selected toggle is locked so that a press cannot switch it off and leave no stage
        // marked.
        toggle->interactable = !selected;
        // Cells are reused for other indices; without this, listeners would pile up and one press
        // would select several stages.
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.AddListener([self = Self(), inIndex](bool on) {
            // Only switching on selects; the off change of a toggle is ignored.
            if (ExpeditionPanel* page = self.Get(); page && on) page->OnSceneSelect(inIndex);
        });
    }
}

void ExpeditionPanel::OnSceneSelect(int inIndex) {
    if (!NowSceneUI) return;
    // A stage outside the table's list is logged and shows nothing rather than reading past it.
    if (inIndex < 0 || static_cast<std::size_t>(inIndex) >= Scenes.size()) {
        eng::log::Error("ExpeditionPanel: stage {} is not among the {} stages", inIndex, Scenes.size());
        return;
    }
    NowSceneUI->SetSceneInfo(Scenes[static_cast<std::size_t>(inIndex)],
                             theExpeditionData ? theExpeditionData->GetEnemy(inIndex) : nullptr, inIndex);
    // The refill runs OnShowScene for the cells again, which moves the selected state to the new
    // stage. The card must be updated before it, since the cells compare themselves with it.
    if (SceneList) SceneList->RefillCells();
}

void ExpeditionPanel::OnStore() {
    OpenScreen(ActivityStoreScreen, {.activity = ActivityStaticData::ExpeditionActivityStaticData()});
}

void ExpeditionPanel::OnEnterScene() {
    // Other stages can be looked at but not entered: the card's level must equal the run's level.
    if (!NowSceneUI || !theExpeditionData || NowSceneUI->Level != theExpeditionData->Info->Level) return;
    const auto scene = NowSceneUI->SceneStaticData;
    if (!scene) return;
    // The callback captures the scene and not the page, so the team screen can open even if the
    // page has gone by then.
    ClientServices::Current().Get<StageEntry>().CheckLimit(scene, "", 1, [scene](bool enter) {
        if (!enter) return;
        OpenScreen(TeamScreen, {.scene = scene});
    });
}

void ExpeditionPanel::OnMoppingUp() {
    const ExpeditionManager* manager = Expeditions();
    // No manager or no held run counts as zero stages won and ends in the notice below.
    const int won = manager && manager->ExpeditionData ? manager->ExpeditionData->Info->Level : 0;
    if (won < 1) {
        ShowNotice("UI_Subscription_MoppingTimesZero");
        return;
    }
    // Keeps the index inside the fifteen stage ids.
    const int count = std::min(won, StageCount);
    const AccountData* data = AccountRecord();
    StageEntry& entry = ClientServices::Current().Get<StageEntry>();
    for (int i = 0; i < count; ++i) {
        const std::string id = ExpeditionInfo::StageSceneIDs[static_cast<std::size_t>(i)];
        const auto scene = SceneStaticData::GetStaticData(id);
        const auto record = data ? data->GetSceneData(id) : nullptr;
        if (!record) eng::log::Info("Expedition NULL >>> {}", id);
        // One stage without entries left cancels the whole sweep before the question is asked. A
        // stage without a record is only logged and does not block.
        if (scene && record && AtPassLimit(*scene, *record)) {
            ShowNotice("UI_Subscription_Expedition");
            return;
        }
        // The checks show their own boxes; their outcome does not stop the sweep.
        if (scene) entry.CheckLimit(scene, "", 1, nullptr);
    }
    MessageBoxControl::ShowMessage(
        LocalizationText::Get("UI_MsgBox_Msg"), LocalizationText::Get("UI_Subscription_Agree"),
        [self = Self(), count](MessageBoxControl::eMessageBoxResult answer) {
            if (answer != MessageBoxControl::eMessageBoxResult::Yes) return;
            // The routine runs on the client object, so closing the page does not stop a sweep
            // under way. Without that object nothing is swept.
            if (GameControl* control = GameControl::Existing()) control->StartCoroutine(MoppingUp(self, count));
        },
        true, true);
}

void ExpeditionPanel::MoppingUp(const std::string& inSceneID,
                                std::function<void(bool, std::vector<std::shared_ptr<ItemData>>)> inCallback) {
    // No items are used: the expedition is swept without the sweep item.
    ClientServices::Current().Get<StageOutcomes>().Sweep(inSceneID, "", std::move(inCallback));
}

// The page reference is taken by value because the routine outlives the call that starts it.
eng::Routine ExpeditionPanel::MoppingUp(eng::Ref<ExpeditionPanel> inPage, int inCount) {
    ConnectionUI::Show(MoppingUpFlag);
    std::vector<std::shared_ptr<ItemData>> gathered;
    struct Answer {
        bool done = false;
        bool ok = false;
        std::vector<std::shared_ptr<ItemData>> items;
    };
    for (int i = 0; i < inCount && i < StageCount; ++i) {
        // The answer is shared with the callback, which may write it while the routine is
        // suspended. Each stage gets a fresh one, so done starts as false.
        auto answer = std::make_shared<Answer>();
        MoppingUp(ExpeditionInfo::StageSceneIDs[static_cast<std::size_t>(i)],
                  [answer](bool ok, std::vector<std::shared_ptr<ItemData>> items) {
                      *answer = {true, ok, std::move(items)};
                  });
        // Waits for the reply before the next request goes out; a reply that arrives within the
        // call itself costs no wait.
        while (!answer->done)
            co_yield nullptr;
        // Leaves the loop rather than the routine, so the overlay is still hidden and the items of
        // the earlier stages are still shown. If stage 3 of 5 fails, the items of the first two
        // appear.
        if (!answer->ok) break;
        gathered.insert(gathered.end(), answer->items.begin(), answer->items.end());
    }
    ConnectionUI::Hide(MoppingUpFlag);
    OpenScreen(RewardPopupScreen,
               {.title = LocalizationText::Get("T_Activity_Name_1005"), .items = gathered, .merge = true});
    if (ExpeditionPanel* page = inPage.Get(); page && page->MopButton_used) page->MopButton_used->SetActive(true);
}

void ExpeditionPanel::Update() {
    const float now = static_cast<float>(eng::Time::time());
    // Redraws about once a second: after a draw at 10.2 the next comes at 11.2 or later.
    // NextUpdateTime starts at 0, so the first update draws at once.
    if (now < NextUpdateTime || !ResetCountDownTime) return;
    NextUpdateTime = now + 1.0f;
    ResetCountDownTime->gameObject().SetActive(true);
    ResetCountDownTime->text = LocalizationText::Get("UI_ResetTime") + TimeHelper::GetTimeStringToNextDay();
}

} // namespace Game
