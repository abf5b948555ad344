#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"
#include "events/SignInManager.h"
#include "events/StoredQuery.h"

namespace Game {

class AccountManager;

// The month's sign-in table: its calendar month (1 to 12) and one reward per day.
class SignInTable_Month {
public:
    int Month = 1;
    std::vector<SignRewardInfo> Rewards;
};
ENG_RECORD_DECLARE(SignInTable_Month)

// The account's progress this month.
class SignInRecord_Month {
public:
    int Month = 0;
    int CountinueDays = 0;
    eng::DateTime LastRewardTime = eng::DateTime::MinValue;
    int RewardTimes = 0;
    int FillSignTimes = 0;

    bool IsRewardedToday() const;
};
ENG_RECORD_DECLARE(SignInRecord_Month)

// The monthly sign-in: the month's table and the account's record, each kept once asked.
class SignIn_MonthManager {
public:
    static constexpr const char* QueryTableRoute = "SignIn_MonthHandler.QueryTable";
    static constexpr const char* QueryRecordRoute = "SignIn_MonthHandler.QueryRecord";

    explicit SignIn_MonthManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    SignIn_MonthManager(const SignIn_MonthManager&) = delete;
    SignIn_MonthManager& operator=(const SignIn_MonthManager&) = delete;

    // The held table while its month is the game clock's month, else "SignIn_MonthHandler.QueryTable"; none on
    // error (the held table stays).
    void QueryTable(StoredQuery<SignInTable_Month>::Callback callback);
    // The held record, else "SignIn_MonthHandler.QueryRecord"; none on error.
    void QueryRecord(StoredQuery<SignInRecord_Month>::Callback callback) {
        Record.Query(Account, QueryRecordRoute, false, std::move(callback));
    }
    // Drops the held table and record so that the next query asks the server.
    void ClearCache() {
        Table.Clear();
        Record.Clear();
    }

    // The account model that owns this manager.
    AccountManager& Account;
    StoredQuery<SignInTable_Month> Table;
    StoredQuery<SignInRecord_Month> Record;
};

} // namespace Game
