#include "progression/ui/hub/AllStageUIControl.h"

#include "account/data/AccountData.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/data/Screens.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "core/ui/LobbyPanelOpener.h"
#include "core/widgets/WidgetServices.h"
#include "engine/base/Log.h"
#include "progression/data/SceneStaticData.h"
#include "progression/ui/AdventureListUIControl.h"

namespace Game {

namespace {

// An activity without a prerequisite stage is open; otherwise the account must have passed that stage.
bool PreScenePassed(const ActivityStaticData& activity) {
    if (activity.PreScene.empty()) return true;
    const AccountData* account = AllStageUIControl::AccountRecord();
    return account && account->CheckScenePass(activity.PreScene);
}

// "UI_Activity_SceneLimit" with the name of the activity's prerequisite stage (its id when the table lacks it).
std::string SceneLimitText(const ActivityStaticData& activity) {
    const auto scene = SceneStaticData::GetStaticData(activity.PreScene);
    if (!scene)
        eng::log::Warning("AllStageUIControl: activity {} names unknown stage {}", activity.ID, activity.PreScene);
    return LocalizationText::GetFormat("UI_Activity_SceneLimit", scene ? scene->SceneName() : activity.PreScene);
}

void ShowObject(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void AllStageUIControl::OnAwake() {
    Listen(AdventureButton, &AllStageUIControl::OnAdventurePanel);
    Listen(EveryDayButton, &AllStageUIControl::OnEveryDayPanel);
    Listen(ActivityButton, &AllStageUIControl::OnActivityPanel);
}

void AllStageUIControl::ShowPanel(std::function<void(AllStageUIControl*)> inCallback) {
    LobbyPanelOpener::Open<AllStageUIControl>(
        [inCallback = std::move(inCallback)](AllStageUIControl* panel) {
            // A hub that was already up shows again without being enabled: read the activities anew all the same.
            if (panel) panel->Refresh();
            if (inCallback) inCallback(panel);
        },
        [](std::function<void(AllStageUIControl*)> reopened) { ShowPanel(std::move(reopened)); });
}

void AllStageUIControl::Refresh() {
    // Shown without an account (after a logout) the hub lists no activity.
    ActivityManager* activities = AccountRecord() ? Manager<ActivityManager>() : nullptr;
    const auto everydays = activities ? activities->ActivityGroupSettingContainer.GetAllEverydayActivitys(false)
                                      : std::vector<std::shared_ptr<ActivityStaticData>>{};
    everyday = everydays.empty() ? nullptr : everydays.front();
    if (!everyday) {
        // No everyday activity is current: the entry is locked as one with nothing to play.
        ShowObject(EverydayLock, true);
        if (EverydayLockText) EverydayLockText->text = LocalizationText::Get("UI_Activity_Canplay");
    } else if (PreScenePassed(*everyday)) {
        ShowObject(EverydayLock, false);
    } else {
        ShowObject(EverydayLock, true);
        if (EverydayLockText) EverydayLockText->text = SceneLimitText(*everyday);
    }

    NowLimitedTimeActivity = activities ? activities->ActivityGroupSettingContainer.GetLimitedTimeActivity() : nullptr;
    const ActivityStaticData* limited = NowLimitedTimeActivity.get();
    if (limited && !PreScenePassed(*limited)) {
        ShowEntrance(*limited);
        ShowObject(ActivityLock, true);
        if (LockText) LockText->text = SceneLimitText(*limited);
    } else if (limited && !limited->IsTimeOut()) {
        ShowEntrance(*limited);
        ShowObject(ActivityLock, false);
    } else {
        // No activity, or one past its store end: the picture stays as it was.
        if (ActivityName) ActivityName->text.clear();
        ShowObject(ActivityLock, true);
        if (LockText) LockText->text = LocalizationText::Get("UI_Activity_Canplay");
    }
}

void AllStageUIControl::ShowEntrance(const ActivityStaticData& activity) {
    if (ActivityName) ActivityName->text = activity.NameText();
    if (!ActivityImage) return;
    ActivityImage->gameObject().SetActive(true);
    if (activity.StageEntrance.empty()) return;
    ClientServices::Current().Get<SpriteLoader>().Load(
        activity.StageEntrance, [self = Self(), path = activity.StageEntrance](std::optional<std::string> sprite) {
            AllStageUIControl* hub = self.Get();
            // A picture that arrives after the hub moved on to another activity is dropped.
            if (!hub || !sprite || !hub->ActivityImage || !hub->NowLimitedTimeActivity ||
                hub->NowLimitedTimeActivity->StageEntrance != path)
                return;
            hub->ActivityImage->sprite = *sprite;
        });
}

void AllStageUIControl::OnAdventurePanel() {
    AdventureListUIControl::ShowPanel(nullptr, [](AdventureListUIControl*) {});
}

void AllStageUIControl::OnEveryDayPanel() {
    if (!everyday || !PreScenePassed(*everyday)) return;
    OpenScreen(EventPanelScreen, {.net = false});
}

void AllStageUIControl::OnActivityPanel() {
    if (!NowLimitedTimeActivity || !PreScenePassed(*NowLimitedTimeActivity)) return;
    // A guild-boss page needs the player's activity points first.
    const ActivityManager* activities = Manager<ActivityManager>();
    if (NowLimitedTimeActivity->Type == ActivityStaticData::GuildBossType &&
        (!activities || !activities->PlayerPVETotalPoint))
        return;
    OpenScreen(LimitedTimeActivityScreen, {.activity = NowLimitedTimeActivity});
}

ENG_RECORD_DEFINE(AllStageUIControl, ENG_LISTED_FIELDS(GC_ALL_STAGE_UI_CONTROL_FIELDS))

} // namespace Game
