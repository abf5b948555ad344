#include "activities/ActivityManager.h"

#include <nlohmann/json.hpp>

#include "account/AccountDataList.h"
#include "account/AccountManager.h"
#include "net/http/HttpManager.h"
#include "net/json/JsonSerializer.h"

namespace Game {

void ActivityManager::QueryAIAccounts(int count, std::function<void(std::shared_ptr<AccountDataList>)> callback) {
    Account.Request("ActivityHandler.QueryAIAccounts", nlohmann::ordered_json{{"Count", count}},
                    [callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                     std::shared_ptr<nlohmann::ordered_json> data) {
                        std::shared_ptr<AccountDataList> list;
                        if (!error && data) list = JsonSerializer::Deserialize<AccountDataList>(*data);
                        if (callback) callback(std::move(list));
                    });
}

} // namespace Game
