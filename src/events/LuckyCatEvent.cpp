/*
 * Handles the lucky-cat draw and decides which draw an account is offered. A table is sorted as it
 * arrives, and a draw then moves the held record on to the step the server reports. The variant is
 * chosen first, from account age and feature switches, and then mapped to the manager that serves
 * it.
 */
#include "events/LuckyCatEvent.h"

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "content/PublicVariableStaticData.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "events/LuckyCatManager.h"
#include "events/NewAccountLuckyCatManager.h"
#include "events/data/AddGoldRewardRecords.h"

namespace Game {

LuckyCatEvent::LuckyCatEvent(AccountManager& inAccountManager, const std::string& handler)
    : EventTableAndRecord(inAccountManager, handler), PlayRoute(handler + ".Play") {
    TableQuery.Received = [](LuckyCatTable& table) { table.DatasSort(); };
}

void LuckyCatEvent::Play(PlayCallback callback) {
    AddGoldAccountRequest request;
    request.AID = EventAccountId(Account);
    // Two handlers below need the same callback, so both hold it through one shared pointer;
    // moving it into one would leave the other empty.
    auto shared = std::make_shared<PlayCallback>(std::move(callback));
    Account.SendRequest<LuckyCatResult>(
        PlayRoute, request, {},
        [this, shared](std::shared_ptr<WWWError> error, std::shared_ptr<LuckyCatResult> result) {
            if (error || !result) {
                if (*shared) (*shared)(nullptr);
                return;
            }
            // Nothing is created when no record is held; the result still reaches the callback.
            if (RecordQuery.Held) RecordQuery.Held->StepID = result->NowStepID;
            if (*shared) (*shared)(result);
        },
        [shared] {
            if (*shared) (*shared)(nullptr);
        });
}

AccountData* LuckyCatEvent::GetAccountData() const {
    return Account.AccountData.get();
}

LuckyCatVariant ChooseLuckyCatVariant(const AccountManager& account) {
    const auto on = [&](std::string_view id) {
        return account.VersionControlManager && account.VersionControlManager->IsVersionActive(id);
    };
    // Without account data the age test is skipped and only the general switch counts.
    const AccountData* data = account.AccountData.get();
    // The limit is inclusive: with a limit of 7, an account 7 days old passes and one 8 days old
    // falls through to the general draw.
    if (data && data->Info &&
        TimeHelper::DaysSinceCreation(data->Info->CreateTime, TimeHelper::NowTime()) <=
            PublicVariableStaticData::NewAccountLuckyCat() &&
        on(VersionControlManager::LuckyCat_NewAccount))
        return LuckyCatVariant::NewAccount;
    if (on(VersionControlManager::LuckyCat)) return LuckyCatVariant::General;
    return LuckyCatVariant::None;
}

LuckyCatEvent* LuckyCatManagerOf(AccountManager& account, LuckyCatVariant variant) {
    switch (variant) {
    case LuckyCatVariant::NewAccount:
        return account.NewAccountLuckyCatManager.get();
    case LuckyCatVariant::General:
        return account.LuckyCatManager.get();
    case LuckyCatVariant::None:
        break;
    }
    return nullptr;
}

} // namespace Game
