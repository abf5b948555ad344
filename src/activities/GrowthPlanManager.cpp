/*
 * Asks the server for the account's growth plan and claims its rows, keeping both results in one
 * held record. A query replaces that record, while a successful claim adds to it.
 */
#include "activities/GrowthPlanManager.h"

#include <utility>

#include "account/data/EmptyRequest.h"
#include "account/model/AccountManager.h"
#include "net/http/WWWError.h"

namespace Game {

void GrowthPlanManager::QueryRecord(std::function<void(bool)> callback) {
    Account.SendRequest<Game::GrowthPlanRecord>(
        QueryRecordRoute, EmptyRequest{}, {},
        [this, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                               std::shared_ptr<Game::GrowthPlanRecord> record) {
            const bool ok = !error;
            // A successful reply without a record becomes a default one, inactive with no claims,
            // so after a success the held record is not null.
            if (ok) GrowthPlanRecord = record ? std::move(record) : std::make_shared<Game::GrowthPlanRecord>();
            if (callback) callback(ok);
        });
}

void GrowthPlanManager::Receive(const std::string& inID, EventClaimCallback inCallback) {
    GrowthPlanReceiveRequest request;
    request.AID = EventAccountId(Account);
    request.ID = inID;
    // The id is copied into the success step because the caller's reference may have ended before
    // the reply arrives.
    SendEventClaim(
        Account, ReceiveRoute, request,
        [this, inID] {
            // A claim can succeed before any query has; the new record then lists only this row.
            if (!GrowthPlanRecord) GrowthPlanRecord = std::make_shared<Game::GrowthPlanRecord>();
            GrowthPlanRecord->RewardedIDs.push_back(inID);
        },
        std::move(inCallback));
}

ENG_RECORD_DEFINE(GrowthPlanReceiveRequest, ENG_FIELD(AID), ENG_FIELD(ID))
ENG_RECORD_DEFINE(GrowthPlanRecord, ENG_FIELD(IsActive), ENG_FIELD(RewardedIDs))

} // namespace Game
