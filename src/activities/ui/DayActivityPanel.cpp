/*
 * Opens an activity's stage page and keeps the card list, the detail card and the buttons in step
 * with one selected stage. ShowPanel hands the opened page to DisplayActivity, which fills
 * SceneList, picks a stage and refills the list; the list calls DisplayItem for the cards it
 * shows, and choosing a card leads to OnSceneSelect. NowSelectScene is the state they share: cards
 * compare themselves with it, and the fight and story buttons act on it. OnAwake must have bound
 * the list before DisplayActivity draws.
 */
#include "activities/ui/DayActivityPanel.h"

#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/ui/HolidayTimeItemInfoUI.h"
#include "activities/ui/widgets/DayActivitySceneUI.h"
#include "core/ClientServices.h"
#include "core/ui/LobbyPanelOpener.h"
#include "core/ui/LobbyToolBarTitleControl.h"
#include "engine/core/Transform.h"
#include "items/ItemIconControl.h"
#include "progression/data/SceneStaticData.h"
#include "shops/data/Screens.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"

namespace Game {

ENG_RECORD_DEFINE(DayActivityPanel, ENG_LISTED_FIELDS(GC_DAY_ACTIVITY_PANEL_FIELDS))

void DayActivityPanel::ShowPanel(std::shared_ptr<ActivityStaticData> inActivity,
                                 std::function<void(DayActivityPanel*)> inCallback) {
    // The activity is captured by the opening callback and by the reopening one, so a page opened
    // again from the lobby's history shows the same activity.
    LobbyPanelOpener::Open<DayActivityPanel>(
        [inActivity, inCallback = std::move(inCallback)](DayActivityPanel* panel) {
            if (panel) {
                panel->DisplayActivity(inActivity);
                if (auto* title = panel->gameObject().GetComponent<LobbyToolBarTitleControl>()) {
                    title->TitleID = inActivity ? inActivity->Name : std::string();
                    title->OnShow();
                }
            }
            // Runs last, so the caller receives a page that is already filled and titled, or null
            // when it did not open.
            if (inCallback) inCallback(panel);
        },
        [inActivity](std::function<void(DayActivityPanel*)> reopened) { ShowPanel(inActivity, std::move(reopened)); });
}

void DayActivityPanel::OnAwake() {
    Listen(BattleButton, &DayActivityPanel::OnEnterScene);
    Listen(StoryButton, &DayActivityPanel::OnLookStory);
    Listen(StoreButton, &DayActivityPanel::OnStore);
    if (SceneLoopScrollRect) {
        ListCells(SceneLoopScrollRect.Get(), SceneTemplate.Get(), &DayActivityPanel::DisplayItem);
        // DisplayActivity draws only once this is set, and on the strength of it uses the list
        // without a null check.
        bound_ = true;
    }
    if (NowDayActivitySceneUI) NowDayActivitySceneUI->SetSceneStaticData(nullptr);
    // No stage chosen yet: neither fight nor story is offered.
    SetActivityButton();
}

void DayActivityPanel::OnEnable() {
    // Showing the page again picks the stage afresh, so one the player chose by hand gives way to
    // the default. Before the first activity is set there is nothing to draw.
    if (NowActivity) DisplayActivity(NowActivity);
}

void DayActivityPanel::DisplayActivity(std::shared_ptr<ActivityStaticData> inActivity) {
    // Kept even when the list is not bound yet, so that a later OnEnable can draw it.
    NowActivity = std::move(inActivity);
    if (!bound_ || !NowActivity) return;
    const ActivityStaticData& row = *NowActivity;
    if (StoreButton) StoreButton->gameObject().SetActive(row.IsAutoStoreUI);
    if (HolidayTimeItemInfoUI) HolidayTimeItemInfoUI->SetActivityStaticData(NowActivity);
    const auto account = DayActivitySceneUI::GetAccountData();
    // Every stage the account's switches open, by the version info alone: a guild boss activity lists all its
    // bosses here, not only the race's current one.
    SceneList = row.GetActivityScenes(account ? std::string_view(account->VersionControlInfo) : std::string_view());
    if (BackGroundImage) ItemIconControl::GetIconSrpite(row.BackgroundImg, BackGroundImage.Get());

    int selected = -1;
    if (!SceneList.empty()) {
        selected = 0;
        const int level = account && account->Info ? account->Info->Level : 0;
        // Searches from the end and stops at the first fit. With five stages, data for 0 to 2,
        // level 20 and a lowest level of 25 on stage 2, it passes over 4 and 3 (no data) and 2
        // (level) and selects 1. Without a fit, index 0 stands.
        for (int k = static_cast<int>(SceneList.size()) - 1; k >= 0; --k) {
            const auto& scene = SceneList[static_cast<std::size_t>(k)];
            if (scene && account && account->GetSceneData(scene->ID) && level >= scene->MinLevel) {
                selected = k;
                break;
            }
        }
        NowSelectScene = SceneList[static_cast<std::size_t>(selected)];
        nowIndex = selected;
        if (NowDayActivitySceneUI) NowDayActivitySceneUI->SetSceneStaticData(NowSelectScene);
    }
    SetActivityButton();

    // The old entries belong to the former list's indices; DisplayItem enters the new cards during
    // the refill.
    ObjectMap.clear();
    // Leaves up to three cards ahead of the selected one: stage 6 starts the list at 3, while
    // stages 0 to 3, or no stage (-1), start it at 0.
    FirstShownIndex = selected < 4 ? 0 : selected - 3;
    SceneLoopScrollRect->SetTotalCount(static_cast<int>(SceneList.size()));
    SceneLoopScrollRect->RefillCells(FirstShownIndex);
}

void DayActivityPanel::SetActivityButton() {
    const bool chosen = NowSelectScene != nullptr;
    // Three cases follow: no stage hides all three parts, a story stage shows the story button
    // alone, and another stage shows the detail card and the fight button.
    const bool story = chosen && NowSelectScene->SceneType == DayActivitySceneUI::StorySceneType;
    if (NowDayActivitySceneUI) NowDayActivitySceneUI->gameObject().SetActive(chosen && !story);
    if (BattleButton) BattleButton->gameObject().SetActive(chosen && !story);
    if (StoryButton) StoryButton->gameObject().SetActive(story);
}

void DayActivityPanel::DisplayItem(eng::GameObject& cell, int index) {
    auto* card = cell.GetComponent<DayActivitySceneUI>();
    if (!card || index < 0 || index >= static_cast<int>(SceneList.size())) return;
    const auto& scene = SceneList[static_cast<std::size_t>(index)];
    card->SetSceneStaticData(scene);
    card->OnSelect = Bind(&DayActivityPanel::OnSceneSelect);
    // Stages are compared by pointer, not by ID. Mark and scale are set in both cases, because a
    // recycled cell may still carry the look of the row it showed before.
    const bool selected = scene && scene == NowSelectScene;
    if (card->isSelect) card->isSelect->SetActive(selected);
    const float scale = selected ? SelectScale : 1.0f;
    cell.transform().localScale = {scale, scale, scale};
    if (selected) nowIndex = index;
    ObjectMap[index] = eng::Ref<DayActivitySceneUI>(card);
}

void DayActivityPanel::OnSceneSelect(DayActivitySceneUI& inCard) {
    // A locked card changes nothing: the former stage stays selected and marked.
    if (inCard.IsLocked()) return;
    // Cards already drawn are corrected in place, without a refill; cards drawn later take their
    // look from NowSelectScene in DisplayItem.
    for (const auto& [index, card] : ObjectMap) {
        if (!card) continue;
        const bool touched = card.Get() == &inCard;
        if (card->isSelect) card->isSelect->SetActive(touched);
        if (touched)
            nowIndex = index;
        else
            card->gameObject().transform().localScale = {1, 1, 1};
    }
    NowSelectScene = inCard.GetSceneStaticData();
    if (NowDayActivitySceneUI) NowDayActivitySceneUI->SetSceneStaticData(NowSelectScene);
    inCard.gameObject().transform().localScale = {SelectScale, SelectScale, SelectScale};
    SetActivityButton();
}

void DayActivityPanel::OnEnterScene() {
    EnterActivityScene(NowSelectScene);
}

void DayActivityPanel::OnLookStory() {
    // The story button enters its stage directly through StageEntry, by the stage's ID, and needs
    // a selected stage for that.
    if (!NowSelectScene) return;
    ClientServices::Current().Get<StageEntry>().Enter(std::make_shared<LoadLevelInfo>(NowSelectScene->ID, false),
                                                      StageEntry::LoadingType::Random, nullptr);
}

void DayActivityPanel::OnStore() {
    OpenScreen(ActivityStoreScreen, {.activity = NowActivity});
}

} // namespace Game
