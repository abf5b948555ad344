/*
 * Fills one activity entry from a row and keeps it current while it is shown.
 * SetActivityStaticData stores the row, and the other methods read that pointer and do nothing
 * visible while it is null. The lock is worked out when a row is set on a shown entry and again on
 * enabling, while Update rewrites the countdown about once a second. A press on the button asks
 * the lock object for its present state, then picks a screen by the row's type.
 */
#include "activities/ui/widgets/ActivityUIControl.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/data/Screens.h"
#include "activities/ui/widgets/ActivityRemindUI.h"
#include "challenges/data/Screens.h"
#include "challenges/data/WorldBossInfo.h"
#include "content/LocalizationText.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/ShowObject.h"
#include "engine/core/Time.h"
#include "items/ItemIconControl.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/Screens.h"
#include "rooms/RoomIPTester.h"

namespace Game {

ENG_RECORD_DEFINE(ActivityUIControl, ENG_LISTED_FIELDS(GC_ACTIVITY_UI_CONTROL_FIELDS))

namespace {
void ShowText(const eng::Ref<eng::ui::Text>& text, bool shown) {
    if (text) text->gameObject().SetActive(shown);
}
} // namespace

void ActivityUIControl::OnAwake() {
    Listen(EnterButton, &ActivityUIControl::OnEnterActivity);
}

void ActivityUIControl::SetActivityStaticData(std::shared_ptr<Game::ActivityStaticData> inRow) {
    _ActivityStaticData = std::move(inRow);
    // With no row the dot watches no id, and the return comes before anything that reads the row.
    if (!_ActivityStaticData) {
        if (NameText) NameText->text.clear();
        if (Remind) Remind->CheckActivitys.clear();
        return;
    }
    const auto& row = *_ActivityStaticData;
    if (NameText) NameText->text = row.NameText();
    if (RewardText) RewardText->text = row.RewardInfoText();
    if (ActivityIcon) ItemIconControl::GetIconSrpite(row.Icon, ActivityIcon.Get());
    // Setting the same row again must not put its id in the dot's list twice.
    if (Remind &&
        std::find(Remind->CheckActivitys.begin(), Remind->CheckActivitys.end(), row.ID) == Remind->CheckActivitys.end())
        Remind->CheckActivitys.push_back(row.ID);
    // The engine clock is not below zero, so the next Update writes the new row's countdown at
    // once instead of waiting out the old row's second.
    LastUpdateTime = 0;
    // A list shows its cells before it gives them their rows: the lock follows the row set on a shown entry.
    if (isActiveAndEnabled()) RefreshLock();
}

void ActivityUIControl::OnEnable() {
    RefreshLock();
}

void ActivityUIControl::RefreshLock() {
    if (!_ActivityStaticData) return;
    const auto& row = *_ActivityStaticData;
    if (!row.PreScene.empty()) {
        const auto scene = SceneStaticData::GetStaticData(row.PreScene);
        const auto account = GameControl::Existing() ? GameControl::Existing()->AccountData() : nullptr;
        // A scene id missing from the table counts as no requirement. A missing client object or
        // account counts as not won, so the entry stays locked.
        if (scene && !(account && account->CheckScenePass(row.PreScene))) {
            Show(LockObject, true);
            if (LockTitle)
                LockTitle->text =
                    LocalizationText::GetFormat("UI_Activity_SceneLimit", LocalizationText::Get(scene->Name));
            // Leaving here also keeps a locked one-against-one entry from starting the region test
            // below.
            return;
        }
    }
    // The one-against-one mode matches by region: its entry starts the region test once.
    if (row.Type == ActivityStaticData::PVP1V1Type) RoomIPTester::Instance();
    Show(LockObject, false);
}

bool ActivityUIControl::IsLocked() const {
    // This asks what is on screen, not the rule itself: the lock counts only while it and all its
    // parents are active, and an entry without a lock object is never locked.
    return LockObject && LockObject->activeInHierarchy();
}

void ActivityUIControl::Update() {
    if (!_ActivityStaticData || !TimeTile) return;
    const double now = eng::Time::time();
    if (now < LastUpdateTime) return;
    // The next refresh is counted from now, not from the missed deadline, so a long pause causes
    // one refresh and no burst. A refresh at 12.3 allows the next from 13.3.
    LastUpdateTime = now + 1;
    RefreshTime();
}

void ActivityUIControl::RefreshTime() {
    if (!_ActivityStaticData) return;
    const auto& row = *_ActivityStaticData;
    const eng::DateTime now = TimeHelper::NowTime();
    // Each of the three cases sets the title and both time objects, so nothing of the former case
    // stays visible when the activity opens or closes.
    if (row.OpenTime.empty()) {
        ShowText(TimeTile, true);
        if (TimeTile) TimeTile->text = LocalizationText::Get("UI_PVP_TimeTitle");
        Show(CloseTimeObject, false);
        Show(BeginTimeObject, false);
    } else if (row.CheckOpenTime(now)) {
        ShowText(TimeTile, false);
        Show(BeginTimeObject, false);
        Show(CloseTimeObject, true);
        if (CloseTime) CloseTime->text = GetLastTime(row.GetNextCantPlayTime(now) - now);
    } else {
        ShowText(TimeTile, true);
        if (TimeTile) TimeTile->text = LocalizationText::Get("UI_PVP_NextPlayCountDown");
        Show(BeginTimeObject, true);
        Show(CloseTimeObject, false);
        if (BeginTime) BeginTime->text = GetLastTime(row.GetNextTime(now) - now);
    }
}

std::string ActivityUIControl::GetLastTime(eng::TimeSpan inSpan) {
    // Whole days go into the hours, because the minutes and seconds are only the parts below an
    // hour. A span of 93784 seconds is 26 hours, 3 minutes and 4 seconds and gives "26:3:4".
    const auto hours = static_cast<long long>(inSpan.TotalHours());
    return std::to_string(hours) + ":" + std::to_string(inSpan.Minutes()) + ":" + std::to_string(inSpan.Seconds());
}

void ActivityUIControl::OnEnterActivity() {
    if (IsLocked() || !_ActivityStaticData) return;
    const std::string& type = _ActivityStaticData->Type;
    if (type == ActivityStaticData::PVP1V1Type) {
        OpenScreen(OneVsOneScreen);
    } else if (type == ActivityStaticData::NetPVPType) {
        OpenScreen(KingFightScreen);
    } else if (type == ActivityStaticData::WorldBossType) {
        // While no boss runs, the press does nothing.
        if (WorldBossInfo::HasWorldBossNow) OpenScreen(WorldBossScreen);
    } else if (type == ActivityStaticData::ExpeditionType) {
        OpenScreen(ExpeditionScreen);
    } else if (type == ActivityStaticData::UnlimitedTowerType) {
        OpenScreen(TowerScreen);
    } else if (type == ActivityStaticData::ActivityUnlimitedTowerType) {
        OpenScreen(ActivityTowerScreen);
    } else if (type == ActivityStaticData::AbyssType) {
        OpenScreen(AbyssScreen);
    } else {
        // A type without a screen of its own ends here, so this general page is the one that must
        // be told which activity it shows.
        OpenScreen(DayActivityPanelScreen, {.activity = _ActivityStaticData});
    }
}

} // namespace Game
