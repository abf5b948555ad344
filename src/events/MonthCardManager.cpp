/*
 * Keeps the account's month-card state and answers from it until ClearCache drops it. A query goes
 * to the server only while nothing is held, and the surplus days are read from the held state
 * alone, so they stay 0 until a query has succeeded.
 */
#include "events/MonthCardManager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "account/model/AccountManager.h"
#include "events/data/MonthCardRecords.h"
#include "net/http/WWWError.h"
#include "net/json/JsonReply.h"

namespace Game {

MonthCardManager::MonthCardManager(AccountManager& inAccountManager) : Account(inAccountManager) {}

MonthCardManager::~MonthCardManager() = default;

void MonthCardManager::QueryMonthCardData(DataCallback inCallback) {
    if (MonthCardData) {
        if (inCallback) inCallback(MonthCardData);
        return;
    }
    Account.Request(
        QueryMonthCardDataRoute, nlohmann::ordered_json::object(),
        [this, callback = std::move(inCallback)](std::shared_ptr<WWWError> error, std::shared_ptr<JsonReply> reply) {
            if (error) {
                if (callback) callback(nullptr);
                return;
            }
            // An empty or unreadable reply leaves the cache as it is, which may already be filled
            // if two queries overlapped and the other was answered first.
            if (reply && !reply->IsNull()) {
                if (auto read = reply->Deserialize<Game::MonthCardData>()) MonthCardData = read;
            }
            if (callback) callback(MonthCardData);
        });
}

void MonthCardManager::ClearCache() {
    MonthCardData.reset();
}

int MonthCardManager::MonthCardNormalSurplusDays() const {
    // The day count is asked only of a running card.
    if (!MonthCardData || !MonthCardData->IsMonthCardActive(MonthCardType::MonthCard_Normal)) return 0;
    return MonthCardData->GetActivityDays(MonthCardType::MonthCard_Normal);
}

const AccountData* MonthCardManager::AccountData() const {
    return Account.AccountData.get();
}

} // namespace Game
