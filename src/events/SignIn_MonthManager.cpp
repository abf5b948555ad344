/*
 * Runs the monthly sign-in: claiming today's reward, buying back a missed day and fetching the
 * month's table. Both claims are checked against the held table and record, so these must have
 * been queried first; otherwise the callback gets null and nothing is sent. Progress is not
 * counted locally: the record in a reply replaces the held one, and the next check reads that.
 */
#include "events/SignIn_MonthManager.h"

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "content/PublicVariableStaticData.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"

namespace Game {

bool SignInRecord_Month::IsRewardedToday() const {
    return SignInManager::IsTheSameDay(LastRewardTime, TimeHelper::NowTime());
}

SignIn_MonthManager* SignIn_MonthManager::Current() {
    GameControl* client = GameControl::Existing();
    return client && client->AccountManager ? client->AccountManager->SignIn_MonthManager.get() : nullptr;
}

// With a base of 50, an increase of 10 and 2 catch-ups bought, the next costs 50 + 10 * 2 = 70.
int SignInRecord_Month::FillSignCost() const {
    return PublicVariableStaticData::FillSignInGold() +
           PublicVariableStaticData::SignInMonthFillIncreaseCost() * FillSignTimes;
}

namespace {

// With 30 rewards, 29 claims leave a day and 30 do not. A missing table counts as no days left,
// which FillSignInReward relies on for its table check.
bool DaysLeft(const SignInTable_Month* table, const SignInRecord_Month& record) {
    return table && record.RewardTimes < static_cast<int>(table->Rewards.size());
}

} // namespace

void SignIn_MonthManager::ReciveReward(
    std::function<void(std::shared_ptr<SignInRecord_Month_ReceiveResult>)> callback) {
    const auto record = Record.Held;
    // The null tests must stay first, since the later ones dereference the record and table.
    if (!Table.Held || !record || record->IsRewardedToday() || !DaysLeft(Table.Held.get(), *record)) {
        if (callback) callback(nullptr);
        return;
    }
    Account.SendRequest<SignInRecord_Month_ReceiveResult>(
        ReceiveRoute, EmptyRequest{},
        [this](SignInRecord_Month_ReceiveResult& reply) {
            if (reply.Record) Record.Held = reply.Record;
            // The record has already moved on here, so without an item manager the day still
            // counts as claimed.
            if (!Account.ItemManager) return;
            Account.ItemManager->ProcessCreateItemResult(reply.DropItems, "");
            if (!reply.ContinueReward.empty()) Account.ItemManager->ProcessCreateItemResult(reply.ContinueReward, "");
        },
        [callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                         std::shared_ptr<SignInRecord_Month_ReceiveResult> reply) {
            if (callback) callback(error ? nullptr : reply);
        });
}

void SignIn_MonthManager::FillSignInReward(std::function<void(std::shared_ptr<ItemList>)> callback) {
    const auto record = Record.Held;
    const AccountInfo* info = Account.AccountData ? Account.AccountData->Info.get() : nullptr;
    // Unlike the daily claim, this needs today to be claimed already. Gold equal to the price is
    // enough.
    if (!record || !record->IsRewardedToday() || !info || info->Gold() < record->FillSignCost() ||
        !DaysLeft(Table.Held.get(), *record)) {
        if (callback) callback(nullptr);
        return;
    }
    Account.SendRequest<SignInRecord_Month_ReceiveResult>(
        FillSignInRewardRoute, EmptyRequest{},
        [this](SignInRecord_Month_ReceiveResult& reply) {
            if (reply.Record) Record.Held = reply.Record;
            if (Account.ItemManager) Account.ItemManager->ProcessCreateItemResult(reply.DropItems, "");
            // The amount comes from the reply, not from FillSignCost, and the account data is
            // looked up again when the reply arrives.
            if (Account.AccountData && Account.AccountData->Info)
                Account.AccountData->Info->SetGold(Account.AccountData->Info->Gold() - reply.CostGold);
        },
        [callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                         std::shared_ptr<SignInRecord_Month_ReceiveResult> reply) {
            // A successful reply without drops gives an empty list, so null means failure.
            if (callback) callback(error || !reply ? nullptr : std::make_shared<ItemList>(reply->DropItems));
        });
}

void SignIn_MonthManager::QueryTable(StoredQuery<SignInTable_Month>::Callback callback) {
    // A table for month 3 is stale once the clock reads month 4, which forces a query despite the
    // held copy.
    const bool stale = !Table.Held || Table.Held->Month != TimeHelper::NowTime().Month();
    Table.Query(Account, QueryTableRoute, stale, std::move(callback));
}

ENG_RECORD_DEFINE(SignInTable_Month, ENG_FIELD(Month), ENG_FIELD(Rewards))
ENG_RECORD_DEFINE(SignInRecord_Month, ENG_FIELD(Month), ENG_FIELD(CountinueDays), ENG_FIELD(LastRewardTime),
                  ENG_FIELD(RewardTimes), ENG_FIELD(FillSignTimes))
ENG_RECORD_DEFINE(SignInRecord_Month_ReceiveResult, ENG_FIELD(Record), ENG_FIELD(DropItems), ENG_FIELD(ContinueReward),
                  ENG_FIELD(CostGold))

} // namespace Game
