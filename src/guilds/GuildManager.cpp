#include "guilds/GuildManager.h"

#include <utility>

#include "account/AccountData.h"
#include "account/AccountManager.h"
#include "account/EmptyRequest.h"
#include "guilds/GuildMemberList.h"
#include "net/http/WWWError.h"

namespace Game {

void GuildManager::QueryAllMember(
    std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<GuildMemberList>)> callback) {
    Account.SendRequest<GuildMemberList>(QueryAllMemberRoute, EmptyRequest{}, {},
                                         [this, callback = std::move(callback)](
                                             std::shared_ptr<WWWError> error, std::shared_ptr<GuildMemberList> reply) {
                                             if (!error && reply) {
                                                 Members = reply->Members;
                                                 if (const auto& account = Account.AccountData) {
                                                     if (reply->Guild) account->Guild = reply->Guild;
                                                     if (reply->GuildCheckinData)
                                                         account->GuildCheckinData = reply->GuildCheckinData;
                                                 }
                                             }
                                             if (callback) callback(std::move(error), std::move(reply));
                                         });
}

} // namespace Game
