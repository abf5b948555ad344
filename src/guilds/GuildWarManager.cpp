/*
 * Requests the guild war data and keeps the latest good reply in GuildWarDataContainer, set before
 * the callback runs so that both show the same object.
 */
#include "guilds/GuildWarManager.h"

#include "account/data/EmptyRequest.h"
#include "account/model/AccountManager.h"
#include "guilds/data/GuildWarData.h"
#include "net/http/WWWError.h"

namespace Game {

void GuildWarManager::QueryGuildWar(Callback callback) {
    Account.SendRequest<Game::GuildWarDataContainer>(
        QueryGuildWarRoute, EmptyRequest{}, {},
        [this, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                               std::shared_ptr<Game::GuildWarDataContainer> reply) {
            // With the reply cleared, the assignment below is skipped and the earlier data
            // survives.
            if (error) reply = nullptr;
            if (reply) GuildWarDataContainer = reply;
            if (callback) callback(std::move(error), std::move(reply));
        });
}

} // namespace Game
