#include "events/SignIn_MonthManager.h"

#include "core/TimeHelper.h"

namespace Game {

bool SignInRecord_Month::IsRewardedToday() const {
    return SignInManager::IsTheSameDay(LastRewardTime, TimeHelper::NowTime());
}

void SignIn_MonthManager::QueryTable(StoredQuery<SignInTable_Month>::Callback callback) {
    const bool stale = !Table.Held || Table.Held->Month != TimeHelper::NowTime().Month();
    Table.Query(Account, QueryTableRoute, stale, std::move(callback));
}

ENG_RECORD_DEFINE(SignInTable_Month, ENG_FIELD(Month), ENG_FIELD(Rewards))
ENG_RECORD_DEFINE(SignInRecord_Month, ENG_FIELD(Month), ENG_FIELD(CountinueDays), ENG_FIELD(LastRewardTime),
                  ENG_FIELD(RewardTimes), ENG_FIELD(FillSignTimes))

} // namespace Game
