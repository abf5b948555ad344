#include "roles/RoleManager.h"

#include <nlohmann/json.hpp>

#include "account/AccountData.h"
#include "account/AccountManager.h"
#include "character/RoleData.h"
#include "net/http/HttpManager.h"
#include "net/json/JsonSerializer.h"

namespace Game {

void RoleManager::QueryAllRole(std::function<void()> callback) {
    Account.Request(
        "RoleHandler.QueryAllRole", nlohmann::ordered_json::object(),
        [this, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                               std::shared_ptr<nlohmann::ordered_json> data) {
            if (!error && data && data->contains("Roles") && Account.AccountData) {
                std::vector<std::shared_ptr<RoleData>> roles;
                if (JsonSerializer::DeserializeToObject(eng::reflect::TypeOf<std::vector<std::shared_ptr<RoleData>>>(),
                                                        (*data)["Roles"], &roles))
                    Account.AccountData->SetRoles(roles);
            }
            if (callback) callback();
        });
}

} // namespace Game
