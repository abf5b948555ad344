/*
 * Fetches the banner table through the account's requests and gives null-tolerant access to the
 * account's data.
 */
#include "social/BannerManager.h"

#include <utility>

#include "account/data/AccountData.h"
#include "account/data/EmptyRequest.h"
#include "account/model/AccountManager.h"
#include "net/http/WWWError.h"

namespace Game {

void BannerManager::QueryBannerTable(std::function<void()> callback) {
    Account.SendRequest<Game::BannerTable>(
        QueryBannerTableRoute, EmptyRequest{}, {},
        [this, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                               std::shared_ptr<Game::BannerTable> reply) {
            // The swap comes before the callback, which therefore reads the new table; a null
            // reply is not stored, so a failure leaves the pointer usable.
            if (!error && reply) BannerTable = std::move(reply);
            if (callback) callback();
        });
}

Game::AccountData* BannerManager::AccountData() const {
    return Account.AccountData.get();
}

Game::QuestProgress* BannerManager::QuestProgress() const {
    return Account.AccountData ? Account.AccountData->QuestProgress.get() : nullptr;
}

} // namespace Game
