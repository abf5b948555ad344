#include "roles/RoleManager.h"

#include <nlohmann/json.hpp>

#include "account/AccountData.h"
#include "account/AccountManager.h"
#include "account/TeamData.h"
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

void RoleManager::ApplyTeam(AccountData& account, const TeamData& reply) {
    account.Team = std::make_shared<TeamData>(reply);
}

void RoleManager::SetTeam(int inTeamNumber, const std::vector<std::string>& inRoleIDs,
                          std::function<void(bool)> callback) {
    TeamSetData request;
    request.NowSelect = inTeamNumber;
    request.TeamMember = inRoleIDs;
    Account.SendRequest<TeamData>(
        "RoleHandler.SaveTeam", request,
        [this](TeamData& reply) {
            if (Account.AccountData) ApplyTeam(*Account.AccountData, reply);
        },
        [callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<TeamData> reply) {
            if (callback) callback(!error && reply);
        });
}

} // namespace Game
