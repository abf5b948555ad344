#include "guilds/GuildActivityQuestManager.h"

#include <nlohmann/json.hpp>

#include "account/AccountManager.h"
#include "engine/base/Log.h"
#include "guilds/GuildActivityQuest_MemberInfo.h"
#include "net/http/WWWError.h"
#include "net/json/JsonReply.h"

namespace Game {

GuildActivityQuestManager::GuildActivityQuestManager(AccountManager& inAccountManager) : Account(inAccountManager) {}

GuildActivityQuestManager::~GuildActivityQuestManager() = default;

void GuildActivityQuestManager::QueryMemberQuestInfo(bool isForceUpdate, MemberCallback inCallback) {
    if (GuildActivityQuest_MemberInfo && !isForceUpdate) {
        if (inCallback) inCallback(GuildActivityQuest_MemberInfo);
        return;
    }
    Account.Request(
        QueryMemberActivityQuestRoute, nlohmann::ordered_json::object(),
        [this, callback = std::move(inCallback)](std::shared_ptr<WWWError> error, std::shared_ptr<JsonReply> reply) {
            std::shared_ptr<Game::GuildActivityQuest_MemberInfo> record;
            if (!error && reply && reply->IsObject() && !reply->Contains(ErrorKey)) {
                record = reply->Deserialize<Game::GuildActivityQuest_MemberInfo>();
                if (!record) eng::log::Error("{}: the reply is not a member record", QueryMemberActivityQuestRoute);
            }
            if (record) GuildActivityQuest_MemberInfo = record;
            if (callback) callback(record);
        });
}

} // namespace Game
