#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"
#include "events/SignInManager.h"
#include "events/StoredQuery.h"

namespace Game {

class AccountManager;
class ItemData;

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
    // The next catch-up's price: "FillSignInGold" plus "SignInMonthFillIncreaseCost" per catch-up bought.
    int FillSignCost() const;
};
ENG_RECORD_DECLARE(SignInRecord_Month)

// The reply of a daily claim or a catch-up.
class SignInRecord_Month_ReceiveResult {
public:
    std::shared_ptr<SignInRecord_Month> Record;
    std::vector<std::shared_ptr<ItemData>> DropItems;
    // The continuous sign-in's extra reward, often empty.
    std::vector<std::shared_ptr<ItemData>> ContinueReward;
    int CostGold = 0;
};
ENG_RECORD_DECLARE(SignInRecord_Month_ReceiveResult)

// The monthly sign-in: the month's table and the account's record, each kept once asked.
class SignIn_MonthManager {
public:
    static constexpr const char* QueryTableRoute = "SignIn_MonthHandler.QueryTable";
    static constexpr const char* QueryRecordRoute = "SignIn_MonthHandler.QueryRecord";
    static constexpr const char* ReceiveRoute = "SignIn_MonthHandler.Receive";
    static constexpr const char* FillSignInRewardRoute = "SignIn_MonthHandler.FillSignInReward";
    static constexpr const char* TableName = "Month";
    using ItemList = std::vector<std::shared_ptr<ItemData>>;

    explicit SignIn_MonthManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    // The running client's monthly sign-in, or null without an account model.
    static SignIn_MonthManager* Current();
    SignIn_MonthManager(const SignIn_MonthManager&) = delete;
    SignIn_MonthManager& operator=(const SignIn_MonthManager&) = delete;

    // The held table while its month is the game clock's month, else "SignIn_MonthHandler.QueryTable"; none on
    // error (the held table stays).
    void QueryTable(StoredQuery<SignInTable_Month>::Callback callback);
    // The held record, else "SignIn_MonthHandler.QueryRecord"; none on error.
    void QueryRecord(StoredQuery<SignInRecord_Month>::Callback callback) {
        Record.Query(Account, QueryRecordRoute, false, std::move(callback));
    }
    // Claims today's day while table and record are held, today is unclaimed and days remain; else none unsent.
    // A reply's record replaces the held one and both rewards are applied; the callback gets the whole reply.
    void ReciveReward(std::function<void(std::shared_ptr<SignInRecord_Month_ReceiveResult>)> callback);
    // Buys back a missed day once today is claimed, the premium currency covers FillSignCost and days remain;
    // else none unsent. A reply's record replaces the held one, the reward is applied and the currency drops by
    // the reply's CostGold; the callback gets the reward.
    void FillSignInReward(std::function<void(std::shared_ptr<ItemList>)> callback);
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
