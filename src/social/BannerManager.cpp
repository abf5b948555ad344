#include "social/BannerManager.h"

#include <nlohmann/json.hpp>

#include "account/AccountManager.h"
#include "net/http/HttpManager.h"

namespace Game {

void BannerManager::QueryBannerTable(std::function<void()> callback) {
    Account.Request("BannerHandler.QueryBannerTable", nlohmann::ordered_json::object(),
                    [this, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                           std::shared_ptr<nlohmann::ordered_json> data) {
                        if (!error && data) BannerTable = data;
                        if (callback) callback();
                    });
}

} // namespace Game
