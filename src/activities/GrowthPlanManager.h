#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "events/StoredQuery.h"

namespace Game {

class AccountManager;

// The account's growth plan: whether it is active and the ids of the rows claimed.
class GrowthPlanRecord {
public:
    bool IsActive = false;
    std::vector<std::string> RewardedIDs;
};
ENG_RECORD_DECLARE(GrowthPlanRecord)

// The body of a claim: the account id, then the row's id.
class GrowthPlanReceiveRequest {
public:
    std::string AID;
    std::string ID;
};
ENG_RECORD_DECLARE(GrowthPlanReceiveRequest)

// The growth plan manager: the account's plan record, asked of the server every time, and the claim of a row.
class GrowthPlanManager {
public:
    static constexpr const char* QueryRecordRoute = "GrowthPlanHandler.QueryRecord";
    static constexpr const char* ReceiveRoute = "GrowthPlanHandler.Receive";
    static constexpr const char* IDKey = "ID";
    // The server's refusals.
    static constexpr const char* ErrorStaticData = "No Data";
    static constexpr const char* ErrorActived = "Actived";
    static constexpr const char* ErrorActive = "No Active";
    static constexpr const char* ErrorVersion = "Error Version";
    static constexpr const char* ErrorReceived = "Received";
    static constexpr const char* ErrorFightValue = "FightValue Not Enough";
    static constexpr const char* ErrorQualifications = "Qualifications Error";

    explicit GrowthPlanManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    GrowthPlanManager(const GrowthPlanManager&) = delete;
    GrowthPlanManager& operator=(const GrowthPlanManager&) = delete;

    // Always sends "GrowthPlanHandler.QueryRecord"; a reply becomes the held record and calls back true; an
    // error keeps the held record and calls back false.
    void QueryRecord(std::function<void(bool)> callback);
    // Claims row `inID` ({"AID", "ID"}); on success the held record lists the row as claimed, then the reward is
    // applied and the callback gets it; none on error.
    void Receive(const std::string& inID, EventClaimCallback inCallback);

    // The account model that owns this manager.
    AccountManager& Account;
    // The last record received; none before the first reply.
    std::shared_ptr<Game::GrowthPlanRecord> GrowthPlanRecord;
};

} // namespace Game
