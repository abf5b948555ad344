/*
 * Small helpers for event claims that tolerate an account without data or an item manager, giving
 * an empty id or doing nothing.
 */
#include "events/StoredQuery.h"

#include "account/data/AccountData.h"
#include "items/ItemManager.h"

namespace Game {

std::string EventAccountId(const AccountManager& account) {
    return account.AccountData ? account.AccountData->ID() : std::string();
}

void ApplyEventReward(AccountManager& account, const CreateItemResult& items) {
    if (account.ItemManager) account.ItemManager->ProcessCreateItemResult(items);
}

} // namespace Game
