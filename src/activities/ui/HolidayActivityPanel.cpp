/*
 * Switches a holiday page between its stage tab and its store tab. ShowPanel opens the page and
 * passes the activity to SetActivity, which picks the starting tab and calls OnToggle to show the
 * embedded page behind it. Later presses reach OnToggle through OnTabChanged. The activity is
 * static, so setting it on one instance changes what the others read.
 */
#include "activities/ui/HolidayActivityPanel.h"

#include <utility>

#include "activities/data/ActivityStaticData.h"
#include "activities/ui/DayActivityPanel.h"
#include "activities/ui/FestivalStorePanel.h"
#include "activities/ui/widgets/DayActivitySceneUI.h"
#include "core/model/GameControl.h"
#include "core/ui/LobbyPanelOpener.h"
#include "items/ItemIconControl.h"

namespace Game {

ENG_RECORD_DEFINE(HolidayActivityPanel, ENG_LISTED_FIELDS(GC_HOLIDAY_ACTIVITY_PANEL_FIELDS))

void HolidayActivityPanel::ShowPanel(std::shared_ptr<ActivityStaticData> inActivity,
                                     std::function<void(HolidayActivityPanel*)> inCallback) {
    LobbyPanelOpener::Open<HolidayActivityPanel>(
        [inActivity, inCallback = std::move(inCallback)](HolidayActivityPanel* panel) {
            // The activity is set before the caller's callback runs, so the callback receives a
            // page that already has its starting tab.
            if (panel) panel->SetActivity(inActivity);
            if (inCallback) inCallback(panel);
        },
        nullptr);
}

bool HolidayActivityPanel::IsShow() {
    CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->ContainPanel(Name);
}

void HolidayActivityPanel::OnAwake() {
    Listen(SceneToggle, &HolidayActivityPanel::OnTabChanged, 0);
    Listen(StoreToggle, &HolidayActivityPanel::OnTabChanged, 1);
    // An activity that is already held is shown as soon as an instance wakes, without waiting for
    // ShowPanel.
    if (Activity) SetActivity(Activity);
}

void HolidayActivityPanel::OnTabChanged(int tab, bool on) {
    eng::ui::Toggle* toggle = tab == 0 ? SceneToggle.Get() : StoreToggle.Get();
    // A toggle that goes off also reports a change; acting on it would bring back the page being
    // left.
    if (on && toggle) OnToggle(*toggle);
}

void HolidayActivityPanel::SetActivity(std::shared_ptr<ActivityStaticData> inActivity) {
    Activity = std::move(inActivity);
    if (!Activity) return;
    const auto account = DayActivitySceneUI::GetAccountData();
    // The stages are asked for with the account when there is one, so whether the stage tab
    // appears can depend on the player.
    const bool hasStages = !(account ? Activity->GetActivityScenes(*account) : Activity->GetActivityScenes("")).empty();
    if (SceneToggle) {
        SceneToggle->gameObject().SetActive(hasStages);
        if (hasStages)
            if (auto* label = SceneToggle->gameObject().GetComponentInChildren<eng::ui::Text>(true))
                label->text = Activity->NameText();
    }
    eng::ui::Toggle* shown = hasStages ? SceneToggle.Get() : StoreToggle.Get();
    if (shown) {
        // Both toggles are set silently, so OnTabChanged does not run. OnToggle is then called
        // once by hand, which also works when the toggle was already on and no change would be
        // reported.
        shown->SetIsOnWithoutNotify(true);
        if (eng::ui::Toggle* other = hasStages ? StoreToggle.Get() : SceneToggle.Get())
            other->SetIsOnWithoutNotify(false);
        OnToggle(*shown);
    }
    // Runs on GameControl because the page itself may not be active in the hierarchy yet.
    if (GameControl* control = GameControl::Existing()) control->StartCoroutine(LoadTabIcons(Self()));
}

void HolidayActivityPanel::OnToggle(eng::ui::Toggle& inToggle) {
    if (&inToggle == SceneToggle.Get()) {
        // The page being left is hidden before the other is shown, so the two are not active
        // together.
        if (Game::FestivalStorePanel* store = FestivalStorePanel.Get()) store->gameObject().SetActive(false);
        if (Game::DayActivityPanel* stages = DayActivityPanel.Get()) {
            stages->gameObject().SetActive(true);
            stages->DisplayActivity(Activity);
        }
        return;
    }
    if (Game::DayActivityPanel* stages = DayActivityPanel.Get()) stages->gameObject().SetActive(false);
    // Goes through ShowPanel and not SetActive alone, because the store must also be filled for
    // the activity.
    if (Game::FestivalStorePanel* store = FestivalStorePanel.Get()) store->ShowPanel(Activity);
}

eng::Routine HolidayActivityPanel::LoadTabIcons(eng::Ref<HolidayActivityPanel> page) {
    while (page && !page->gameObject().activeInHierarchy())
        co_yield nullptr;
    // Activity is read after the wait, so if it changed meanwhile, the icons are those of the
    // activity now held.
    if (!page || !Activity) co_return;
    if (page->StageIcon) ItemIconControl::GetIconSrpite(Activity->StageIconFullName(), page->StageIcon.Get());
    if (page->StoreIcon) ItemIconControl::GetIconSrpite(Activity->StoreIconFullName(), page->StoreIcon.Get());
}

} // namespace Game
