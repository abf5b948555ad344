#include "events/SignInManager.h"

#include <nlohmann/json.hpp>

#include "account/AccountManager.h"
#include "net/http/HttpManager.h"

namespace Game {

void SignInManager::SaveReturnLastSignInTime(std::function<void()> callback) {
    Account.Request("SignInHandler.SaveReturnSignInData", nlohmann::ordered_json{{"TableType", "Return"}},
                    [this, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                           std::shared_ptr<nlohmann::ordered_json> data) {
                        if (!error && data) ReturnSignInData = data;
                        if (callback) callback();
                    });
}

} // namespace Game
