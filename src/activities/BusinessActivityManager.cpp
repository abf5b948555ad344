#include "activities/BusinessActivityManager.h"

#include "account/AccountManager.h"
#include "account/EmptyRequest.h"
#include "activities/RewardItems.h"
#include "core/VersionControlManager.h"

namespace Game {

void BusinessActivityManager::QueryFirstFailGameRewardTable(
    std::function<void(std::shared_ptr<RewardItems>)> inCallback) {
    const std::string key(VersionControlManager::FirstFailGame);
    if (auto held = ActivityRweardTables.find(key); held != ActivityRweardTables.end() && held->second) {
        if (inCallback) inCallback(held->second);
        return;
    }
    Account.SendRequest<RewardItems>(QueryFirstFailGameRewardTableRoute, EmptyRequest{}, {},
                                     [this, key, inCallback = std::move(inCallback)](
                                         std::shared_ptr<WWWError> error, std::shared_ptr<RewardItems> table) {
                                         if (!error && table) ActivityRweardTables[key] = table;
                                         if (inCallback) inCallback(error ? nullptr : table);
                                     });
}

} // namespace Game
