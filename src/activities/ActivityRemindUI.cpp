/*
 * Switches a reminder mark on while at least one watched activity still waits for the player
 * today. OnAwake decides whether ids must first be drawn from the schedule, Update adds them once
 * the account's activity manager exists, and after that it asks CheckNeedRemind at intervals. That
 * check looks up the row of an id and stops at the first one that needs a reminder.
 */
#include "activities/ActivityRemindUI.h"

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityStaticData.h"
#include "challenges/WorldBossManager.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "engine/core/Time.h"
#include "progression/StageControl.h"
#include "progression/data/SceneStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(ActivityRemindUI, ENG_FIELD(RemindActivityType), ENG_FIELD(CheckActivitys),
                  ENG_LISTED_FIELDS(GC_ACTIVITY_REMIND_UI_FIELDS))

namespace {
AccountManager* HeldAccount() {
    return GameControl::HeldAccountManager();
}
} // namespace

void ActivityRemindUI::OnAwake() {
    LastUpdateTime = eng::Time::time();
    waitingForSchedule_ = RemindActivityType != ERemindActivityType::None;
}

void ActivityRemindUI::Update() {
    if (waitingForSchedule_) {
        AccountManager* account = HeldAccount();
        // Without an account the next frame tries again; until then neither the lock nor the mark
        // is touched.
        if (!account || !account->ActivityManager) return;
        for (const auto& row : account->ActivityManager->ActivityGroupSettingContainer.GetAllEverydayActivitys(
                 RemindActivityType == ERemindActivityType::NetActivity))
            if (row) CheckActivitys.push_back(row->ID);
        waitingForSchedule_ = false;
        LastUpdateTime = eng::Time::time();
    }
    if (Lock && Lock->activeInHierarchy()) {
        if (Remind) Remind->SetEnabled(false);
        return;
    }
    const double now = eng::Time::time();
    // LastUpdateTime holds the time the next check is due: at 100 with a CheckSeconds of 5 it
    // becomes 105. A locked frame returns above without moving it, so an overdue check runs in the
    // first unlocked frame.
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
    AccountManager* account = HeldAccount();
    if (!inRow.PreScene.empty() &&
        !(account && account->AccountData && account->AccountData->CheckScenePass(inRow.PreScene)))
        return false;
    if (inRow.Type != ActivityStaticData::ExpeditionType) {
        if (inRow.Type == ActivityStaticData::WorldBossType) {
            if (!WorldBossManager::HasWorldBossNow) return false;
            const auto boss = account && account->WorldBossManager ? account->WorldBossManager->WorldBossData : nullptr;
            const auto scene = boss && boss->Info ? SceneStaticData::GetStaticData(boss->Info->Scene) : nullptr;
            // A boss or scene that cannot be found counts as not entered, so the reminder shows.
            return !(scene && StageControl::IsEnterActivityToday(scene->Activity));
        }
        // A row with a positive Count is settled by the plays left alone; zero and negative counts
        // go on to the open time and today's entry.
        if (inRow.Count > 0)
            return account && account->ActivityManager && account->ActivityManager->GetNowCanJoinCount(inRow.ID) > 0;
        if (!inRow.OpenTime.empty() && !inRow.CheckOpenTime(TimeHelper::NowTime())) return false;
    }
    return !StageControl::IsEnterActivityToday(inRow.ID);
}

} // namespace Game
