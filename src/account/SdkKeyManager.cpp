#include "account/SdkKeyManager.h"

#include <nlohmann/json.hpp>

#include "account/AccountManager.h"
#include "net/http/HttpManager.h"

namespace Game {

SdkKeyManager::SdkKeyManager(AccountManager& inAccountManager) : Account(inAccountManager) {
    Account.Request("SdkHandler.QuerySdkKey", nlohmann::ordered_json::object(),
                                 [](std::shared_ptr<WWWError> error, std::shared_ptr<nlohmann::ordered_json> data) {
                                     if (!error && data && !data->empty()) SdkKeyList = data;
                                 });
}

} // namespace Game
