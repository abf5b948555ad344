#include "activities/CostGoldRewardManager.h"

#include <nlohmann/json.hpp>

#include "account/AccountManager.h"
#include "net/http/HttpManager.h"

namespace Game {

void CostGoldRewardManager::QueryRecord(bool force, std::function<void()> callback) {
    if (Record && !force) {
        if (callback) callback();
        return;
    }
    ++QueryCount;
    Account.Request("CostGoldRewardHandler.QueryRecord", nlohmann::ordered_json::object(),
                    [this, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                           std::shared_ptr<nlohmann::ordered_json> data) {
                        if (!error && data) Record = data;
                        if (callback) callback();
                    });
}

} // namespace Game
