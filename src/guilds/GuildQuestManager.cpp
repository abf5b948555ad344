/*
 * Sends the guild quest requests and applies their replies to the account model. Both queries
 * share QueryInfo and differ only in route, while a hand-in has its own path because its reply
 * also touches items and quest progress. In each path the model is updated first and the callback
 * runs last, so the callback can read the new state from the account.
 */
#include "guilds/GuildQuestManager.h"

#include <utility>

#include "account/data/AccountData.h"
#include "account/data/EmptyRequest.h"
#include "account/model/AccountManager.h"
#include "engine/base/Log.h"
#include "guilds/GuildQuestRequest.h"
#include "guilds/GuildQuestResult.h"
#include "guilds/data/GuildAccountInfo.h"
#include "items/ItemManager.h"
#include "net/http/WWWError.h"
#include "quests/QuestManager.h"

namespace Game {

namespace {
void WarnQuestFailure(const char* route, const std::shared_ptr<WWWError>& error) {
    if (error) eng::log::Warning("{}: {}", route, error->ToString());
}
} // namespace

void GuildQuestManager::QueryQuest(Callback<GuildAccountInfo> callback) {
    QueryInfo(QueryQuestRoute, std::move(callback));
}

void GuildQuestManager::GM_ResetQuesr(Callback<GuildAccountInfo> callback) {
    QueryInfo(GMResetQuestRoute, std::move(callback));
}

void GuildQuestManager::QueryInfo(const char* route, Callback<GuildAccountInfo> callback) {
    // The reply handler captures this and the route pointer, so both must still be valid when the
    // reply arrives; the callers pass the class's route constants.
    Account.SendRequest<GuildAccountInfo>(
        route, EmptyRequest{}, {},
        [this, route, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                      std::shared_ptr<GuildAccountInfo> reply) {
            WarnQuestFailure(route, error);
            // Dropping the reply on an error keeps the held record and gives the callback null,
            // even if a reply came along with the error.
            if (error) reply = nullptr;
            if (reply && Account.AccountData) Account.AccountData->GuildAccountInfo = reply;
            if (callback) callback(std::move(error), std::move(reply));
        });
}

void GuildQuestManager::QuestRequest(const GuildQuestRequest& request, Callback<GuildQuestResult> callback) {
    Account.SendRequest<GuildQuestResult>(
        QuestRequestRoute, request, {},
        [this, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                               std::shared_ptr<GuildQuestResult> reply) {
            WarnQuestFailure(QuestRequestRoute, error);
            if (error) reply = nullptr;
            if (reply) {
                if (Account.ItemManager) {
                    Account.ItemManager->ProcessCreateItemResult(reply->Items, std::string());
                    Account.ItemManager->CostItems(reply->CostItems);
                }
                // A reply without Info keeps the held quest state, yet the item changes above and
                // the progress step below still take place.
                if (Account.AccountData && reply->Info) Account.AccountData->GuildAccountInfo = reply->Info;
                if (Account.QuestManager)
                    Account.QuestManager->ProcessQuestProgress(QuestManager::QuestType::GuildQuest_Count, 1);
            }
            // The error is moved away here, so anything that reads it, such as the warning, has to
            // come earlier.
            if (callback) callback(std::move(error), std::move(reply));
        });
}

} // namespace Game
