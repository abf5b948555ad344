/*
 * Switches a reminder mark on while at least one watched activity is still worth entering. Update
 * first waits for the activity schedule if the type asks for it, then rechecks the list at
 * intervals of CheckSeconds. The static CheckNeedRemind judges a single activity by its type,
 * limits and today's entries.
 */
#include "activities/ui/widgets/ActivityRemindUI.h"

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityStaticData.h"
#include "challenges/data/WorldBossData.h"
#include "challenges/data/WorldBossInfo.h"
#include "challenges/data/WorldBossLookup.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "engine/core/Time.h"
#include "progression/data/SceneStaticData.h"
#include "stage/StageEntry.h"

namespace Game {

ENG_RECORD_DEFINE(ActivityRemindUI, ENG_FIELD(RemindActivityType), ENG_FIELD(CheckActivitys),
                  ENG_LISTED_FIELDS(GC_ACTIVITY_REMIND_UI_FIELDS))

void ActivityRemindUI::OnAwake() {
    LastUpdateTime = eng::Time::time();
    // With type None no schedule is awaited, and the ids already in CheckActivitys are used as
    // they are.
    waitingForSchedule_ = RemindActivityType != ERemindActivityType::None;
}

void ActivityRemindUI::Update() {
    if (waitingForSchedule_) {
        // Every frame until the schedule is there: nothing (and no log) while no account is held.
        ActivityManager* activities = AccountRecord() ? Manager<ActivityManager>() : nullptr;
        if (!activities) return;
        for (const auto& row : activities->ActivityGroupSettingContainer.GetAllEverydayActivitys(
                 RemindActivityType == ERemindActivityType::NetActivity))
            if (row) CheckActivitys.push_back(row->ID);
        // Cleared after one pass, since the ids are appended and a second pass would list them
        // twice.
        waitingForSchedule_ = false;
        LastUpdateTime = eng::Time::time();
    }
    // While locked the mark is off and the check time is not moved on, so an overdue check runs in
    // the first update after unlocking.
    if (Lock && Lock->activeInHierarchy()) {
        if (Remind) Remind->SetEnabled(false);
        return;
    }
    const double now = eng::Time::time();
    // Despite its name this holds the time the next check is due.
    if (now < LastUpdateTime) return;
    if (Remind) Remind->SetEnabled(CheckNeedRemind());
    LastUpdateTime = now + CheckSeconds;
}

bool ActivityRemindUI::CheckNeedRemind() const {
    for (const std::string& id : CheckActivitys) {
        const auto row = ActivityStaticData::GetStaticData(id);
        if (row && CheckNeedRemind(*row)) return true;
    }
    return false;
}

bool ActivityRemindUI::CheckNeedRemind(const ActivityStaticData& inRow) {
    // Checked every few seconds: without an account (after a logout) the managers are not asked.
    const AccountData* data = AccountRecord();
    if (!inRow.PreScene.empty() && !(data && data->CheckScenePass(inRow.PreScene))) return false;
    // Expeditions skip the count and opening-time checks and depend only on the required scene and
    // on today's entry.
    if (inRow.Type != ActivityStaticData::ExpeditionType) {
        if (inRow.Type == ActivityStaticData::WorldBossType) {
            if (!WorldBossInfo::HasWorldBossNow) return false;
            AccountManager* model = data ? AccountModel() : nullptr;
            const auto boss = model ? ClientServices::Current().Get<WorldBossLookup>().HeldBoss(*model) : nullptr;
            const auto scene = boss && boss->Info ? SceneStaticData::GetStaticData(boss->Info->Scene) : nullptr;
            // If the boss or its scene cannot be found, no entry for today can be shown, so the
            // reminder stays on.
            return !(scene && ClientServices::Current().Get<StageEntry>().EnteredActivityToday(scene->Activity));
        }
        // For activities with a join count the remaining joins alone decide; the opening time and
        // today's entry are not looked at.
        if (inRow.Count > 0) {
            ActivityManager* activities = data ? Manager<ActivityManager>() : nullptr;
            return activities && activities->GetNowCanJoinCount(inRow.ID) > 0;
        }
        if (!inRow.OpenTime.empty() && !inRow.CheckOpenTime(TimeHelper::NowTime())) return false;
    }
    return !ClientServices::Current().Get<StageEntry>().EnteredActivityToday(inRow.ID);
}

} // namespace Game
