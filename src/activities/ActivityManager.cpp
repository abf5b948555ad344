#include "activities/ActivityManager.h"

#include "account/AccountDataList.h"
#include "account/AccountManager.h"
#include "activities/AIAccountsRequest.h"

namespace Game {

void ActivityManager::QueryAIAccounts(int count, std::function<void(std::shared_ptr<AccountDataList>)> callback) {
    AIAccountsRequest request;
    request.Count = count;
    // The accounts only go to the caller: nothing of the model changes.
    Account.SendRequest<AccountDataList>(
        "ActivityHandler.QueryAIAccounts", request, {},
        [callback = std::move(callback)](std::shared_ptr<WWWError>, std::shared_ptr<AccountDataList> list) {
            if (callback) callback(std::move(list));
        });
}

} // namespace Game
