// The top bar's per-frame work: its texts, battle-point regeneration, the limited-time activity poll, the
// main-screen mirrors, the hourly re-login and the ten-minute analytics report.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "account/AnalysisEventManager.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/AccountInfoList.h"
#include "account/data/LevelEventStaticData.h"
#include "account/data/LoginInfo.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityManager.h"
#include "activities/CarnivalManager.h"
#include "activities/CostGoldRewardManager.h"
#include "activities/FirstAddGoldManager.h"
#include "activities/data/ActivityStaticData.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "core/EngineHelper.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "core/model/GameControl.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "events/AddGoldContinueManager.h"
#include "events/AddGoldRankManager.h"
#include "events/AddGoldRewardManager_A.h"
#include "events/AddGoldRewardManager_B.h"
#include "events/AddGoldRewardManager_C.h"
#include "events/AddGoldRewardManager_Step.h"
#include "events/DoubleAddGoldAllLifeManager.h"
#include "events/DoubleAddGoldManager.h"
#include "events/LittleMaryManager.h"
#include "events/LuckyCatManager.h"
#include "events/MonthCardManager.h"
#include "events/NewAccountCostGoldRewardManager.h"
#include "events/OnlineRewardManager.h"
#include "events/SignInManager.h"
#include "events/SignIn_MonthManager.h"
#include "guilds/GuildBossManager.h"
#include "items/ItemManager.h"
#include "items/data/RecoverItemData.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "lobby/ui/LobbyToolBar.h"

namespace Game {

namespace {

// Pads to at least two characters: 7 gives "07", while 125 stays "125". The size test comes first
// because 2 - text.size() is unsigned and would wrap to a huge count for longer texts.
std::string TwoDigits(std::int64_t value) {
    std::string text = std::to_string(value);
    if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
    return text;
}

// Hands out a borrowed pointer, null while there is no game control or no account manager, so
// callers test it before use.
AccountManager* Account() {
    GameControl* control = GameControl::Existing();
    return control ? control->AccountManager.get() : nullptr;
}

} // namespace

// Minutes are not split into hours: 65 seconds reads "01:05" and 3725 seconds reads "62:05".
std::string LobbyToolBar::CountdownText(int seconds) {
    return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

// The guard here also serves the steps below: UpdateTitleAndLevel, UpdateEnergy and
// ProcessAnalytics dereference the game control, the account data and its Info without testing
// them again. Calling one of these from elsewhere needs the same checks first.
void LobbyToolBar::Update() {
    GameControl* control = GameControl::Existing();
    if (!control || !control->GameReady || !control->AccountData() || !control->AccountData()->Info) return;
    UpdateTitleAndLevel();
    const AccountInfo& info = *control->AccountData()->Info;
    EngineHelper::SetTextValue(Money, std::to_string(info.Money));
    EngineHelper::SetTextValue(Gold, std::to_string(info.Gold()));
    UpdateEnergy();
    UpdateBattlePoints();
    ProcessLimitedTimeActivity();
    ProcessMainScreenMirrors();
    ProcessReLogin();
    ProcessAnalytics();
    ProcessCustomStoreAD();
    ProcessDeferredStoreAD();
}

void LobbyToolBar::UpdateTitleAndLevel() {
    GameControl* control = GameControl::Existing();
    const AccountInfo& info = *control->AccountData()->Info;
    EngineHelper::SetTextValue(Name, NowTitle());
    EngineHelper::SetTextValue(LevelExp, "LV." + std::to_string(info.Level) + " EXP." + std::to_string(info.Exp));
    EngineHelper::SetTextValue(Level, std::to_string(info.Level));
    const Game::VersionControlManager* versions = control->VersionControlManager();
    // An empty result means there is no further level to reach. The version text decides nothing
    // here; it is passed on to the lookup, and is empty while version control is absent.
    const auto next = info.NextLevel(versions ? versions->VersionInfo() : std::string());
    // Starting from a full bar covers both cases that compute no ratio: no next level, and a next
    // level that needs no experience.
    float fill = 1.0f;
    if (next) {
        // The casts to float keep the fraction: 150 of 600 experience fills the bar to 0.25.
        EngineHelper::SetTextValue(Exp, std::to_string(info.Exp) + "/" + std::to_string(next->NeedExp));
        // A row needing no experience (a table fault) reads as a full bar rather than a division by zero.
        if (next->NeedExp > 0) fill = static_cast<float>(info.Exp) / static_cast<float>(next->NeedExp);
    } else {
        EngineHelper::SetTextValue(Exp, LocalizationText::Get("UI_ItemUpgradeMax"));
    }
    if (ExpBar) ExpBar->SetFillAmount(fill);
}

void LobbyToolBar::UpdateEnergy() {
    AccountInfo& info = *GameControl::Existing()->AccountData()->Info;
    // Without a row for the level the cap is unknown: no regeneration and the countdown stays as it is.
    const bool hasLevelRow = info.NowLevel() != nullptr;
    // The time-based update runs before Energy is read below, so the number and the countdown of
    // this frame already include what it added.
    if (hasLevelRow) {
        EngineHelper::SetTextValue(MaxEnergy, "/" + std::to_string(info.MaxEnergy()));
        info.UpdateEnergyByTime();
    }
    // Only the text is shortened: 999 is shown as it is, 1000 becomes "999+", and the stored
    // energy does not change.
    EngineHelper::SetTextValue(Energy, info.Energy >= 1000 ? std::string("999+") : std::to_string(info.Energy));
    if (!hasLevelRow) return;
    // The countdown runs only below the cap. Energy equal to the cap or above it shows the maximum
    // text instead.
    if (info.Energy < info.MaxEnergy())
        EngineHelper::SetTextValue(EnergyTime, CountdownText(static_cast<int>(info.GetEnergyNextUpdatSecond())));
    else
        EngineHelper::SetTextValue(EnergyTime, LocalizationText::Get("UI_Level_Max"));
}

void LobbyToolBar::UpdateBattlePoints() {
    AccountManager* account = Account();
    // A missing account, item manager or battle-point record all end in a null record, and the
    // return below then leaves both battle-point texts as they were.
    const ItemManager* items = account ? account->ItemManager.get() : nullptr;
    const auto record = items ? items->GetRecoverItemMap_byID(PublicVariableStaticData::BPStaticID()) : nullptr;
    if (!record) return;
    const int max = PublicVariableStaticData::BPMax();
    // The table value is turned into seconds, so 5 becomes 300. It is widened before the
    // multiplication so that the product is formed in 64 bits.
    const std::int64_t period = static_cast<std::int64_t>(PublicVariableStaticData::BPRecoverTime()) * 60;
    if (record->Count < max) {
        if (period <= 0) {
            // A period of none would add a point every frame; the table is at fault, so nothing regenerates.
            if (!bpPeriodLogged_)
                eng::log::Error("LobbyToolBar: BPRecoverTime {} is not a period; battle points "
                                "do not regenerate",
                                PublicVariableStaticData::BPRecoverTime());
            // The flag limits the error to one log entry per toolbar, as this branch is reached on
            // each frame while points are below the maximum. The countdown text is left alone
            // here.
            bpPeriodLogged_ = true;
        } else {
            // One point a frame at most: a long absence catches up over the following frames.
            const std::int64_t remaining = record->CreditByTime(TimeHelper::NowTime(), period);
            // The 64-bit remainder is narrowed to int for the text, so a value under the int
            // minimum is raised to that minimum first. The template argument of max is spelled out
            // because its two operands have different types.
            EngineHelper::SetTextValue(
                BPTime,
                CountdownText(static_cast<int>(std::max<std::int64_t>(remaining, std::numeric_limits<int>::min()))));
        }
    } else {
        EngineHelper::SetTextValue(BPTime, LocalizationText::Get("UI_Level_Max"));
    }
    // The count is read after the crediting step, so a point gained in this frame shows at once.
    // When that point is the last one, the countdown text switches to the maximum on the next
    // frame.
    EngineHelper::SetTextValue(BP, std::to_string(record->Count) + "/" + std::to_string(max));
}

void LobbyToolBar::ProcessLimitedTimeActivity() {
    const double now = eng::Time::time();
    if (now < NextUpdateLimitedTimeActivityTime) return;
    // The next poll time is set before the early returns, so a missing manager or no running
    // activity also waits the full interval instead of being looked up again on each frame.
    NextUpdateLimitedTimeActivityTime = now + LimitedTimeActivityPollSeconds;
    AccountManager* account = Account();
    ActivityManager* activities = account ? account->ActivityManager.get() : nullptr;
    if (!activities) return;
    const auto activity = activities->ActivityGroupSettingContainer.GetLimitedTimeActivity();
    if (!activity) return;
    // The callback captures nothing and looks the main screen up when it is called, so it does not
    // depend on the screen that was open when the query was sent.
    auto refresh = [] {
        if (LobbyMainUIControl* home = LobbyMainUIControl::Live()) home->RefreshRemind_Mail();
    };
    // Only these two activity types send a query. With another type, or without a guild boss
    // manager for the first, nothing happens until the next poll.
    if (activity->Type == ActivityStaticData::GuildBossType) {
        if (account->GuildBossManager) account->GuildBossManager->QueryGuildPVEPlayerPoint(refresh);
    } else if (activity->Type == ActivityStaticData::ActivityPointType) {
        activities->QueryLimitedTimeActivityPointReward(activity->ID, refresh);
    }
}

void LobbyToolBar::ProcessMainScreenMirrors() {
    const LobbyMainUIControl* home = LobbyMainUIControl::Live();
    if (!home) return;
    // The state in the hierarchy counts, so a main screen that is itself active under an inactive
    // parent is treated as not at home. The two lists get opposite states on each frame, which
    // overrides a state set elsewhere. An object in both lists follows the hide list, because that
    // loop runs second.
    const bool atHome = home->gameObject().activeInHierarchy();
    for (const auto& object : LobbyMainShowList)
        if (object) object->SetActive(atHome);
    for (const auto& object : LobbyMainHideList)
        if (object) object->SetActive(!atHome);
}

void LobbyToolBar::ProcessReLogin() {
    const double now = eng::Time::time();
    if (now < NextUpdateTime) return;
    // This interval spaces the checks, not the logins. The countdown further down is therefore
    // counted in checks, and moves only while the hours differ.
    NextUpdateTime = now + ReLoginCheckSeconds;
    if (!LobbyMainUIControl::Live()) return;
    GameControl* control = GameControl::Existing();
    AccountManager* account = Account();
    if (!control || !account || !account->AccountData || !account->AccountData->Info) return;
    // A login at 10:59 and a clock at 11:00 already count as different hours, although one minute
    // has passed.
    const eng::DateTime clock = TimeHelper::NowTime();
    // Only the hour of the day is compared.
    if (control->LastLoginTime.Hour() == clock.Hour()) return;
    // A countdown of 3 goes to 2, 1 and 0 over three checks and logs in on the third. A countdown
    // of 0 or 1 logs in on the first check that finds another hour.
    _NextLoginCountDown -= 1;
    if (_NextLoginCountDown > 0) return;
    // This has to be worked out before LastLoginTime is overwritten on the next line; afterwards
    // both days would be equal and the activity caches would not be cleared.
    const bool dayChanged = control->LastLoginTime.Day() != clock.Day();
    // The time is stored before the request goes out, so later checks in the same hour do not send
    // a second login while the first is still unanswered.
    control->LastLoginTime = clock;
    // The drawn number, 0 to 4, is the delay for the next hour change, not for the login sent just
    // below.
    _NextLoginCountDown = static_cast<float>(eng::Random::Shared().RangeInclusive(0, 4));
    account->Login(LoginInfo(*account->AccountData->Info),
                   [self = Self(), dayChanged](std::shared_ptr<WWWError>, std::shared_ptr<AccountInfoList>) {
                       // Whatever the reply: a failure waits for the next hour change.
                       eng::log::Debug("Relogin");
                       // Clearing comes before the toolbar is looked up, so it happens even if the
                       // toolbar is gone by then, and before the top panel is enabled again, so
                       // that panel starts from cleared caches.
                       if (dayChanged) ProcessReQueryBusinessActivity();
                       LobbyToolBar* bar = self.Get();
                       if (!bar) return;
                       // The panel on top runs its disable and enable handling again, over the new account data.
                       if (eng::GameObject* top = bar->NowPanel()) {
                           top->SetActive(false);
                           top->SetActive(true);
                       }
                   });
}

void LobbyToolBar::ProcessReQueryBusinessActivity() {
    AccountManager* account = Account();
    if (!account) return;
    // The managers have different types, so the helper is generic and asks only for a null test
    // and ClearCache(). It takes the account's own holder by reference, and a manager that does
    // not exist is skipped. An activity manager not passed to it keeps its cache across the day
    // change.
    auto clear = [](auto& manager) {
        if (manager) manager->ClearCache();
    };
    clear(account->AddGoldContinueManager);
    clear(account->AddGoldRankManager);
    clear(account->AddGoldRewardManager_A);
    clear(account->AddGoldRewardManager_B);
    clear(account->AddGoldRewardManager_C);
    clear(account->AddGoldRewardManager_Step);
    clear(account->CarnivalManager);
    clear(account->CostGoldRewardManager);
    clear(account->DoubleAddGoldAllLifeManager);
    clear(account->DoubleAddGoldManager);
    clear(account->FirstAddGoldManager);
    clear(account->LittleMaryManager);
    clear(account->LuckyCatManager);
    clear(account->MonthCardManager);
    clear(account->NewAccountCostGoldRewardManager);
    clear(account->OnlineRewardManager);
    clear(account->SignInManager);
    clear(account->SignIn_MonthManager);
}

void LobbyToolBar::ProcessAnalytics() {
    const eng::DateTime now = TimeHelper::NowTime();
    if (now < _TenMinuteCDTime) return;
    // The next report is counted from the present clock, not from the old deadline, so a long
    // pause leads to one report rather than a burst of overdue ones.
    _TenMinuteCDTime = now.AddMinutes(AnalyticsMinutes);
    const AccountInfo& info = *GameControl::Existing()->AccountData()->Info;
    AnalysisEventManager::UserEvent(info.ID(), info.Name);
    AnalysisEventManager::LevelEvent(info.Level);
}

} // namespace Game
