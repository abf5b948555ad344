#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class AccountManager;

// The account's growth plan: whether it is active and the ids of the rows claimed.
class GrowthPlanRecord {
public:
    bool IsActive = false;
    std::vector<std::string> RewardedIDs;
};
ENG_RECORD_DECLARE(GrowthPlanRecord)

// The growth plan manager: the account's plan record, asked of the server every time.
class GrowthPlanManager {
public:
    static constexpr const char* QueryRecordRoute = "GrowthPlanHandler.QueryRecord";

    explicit GrowthPlanManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    GrowthPlanManager(const GrowthPlanManager&) = delete;
    GrowthPlanManager& operator=(const GrowthPlanManager&) = delete;

    // Always sends "GrowthPlanHandler.QueryRecord"; a reply becomes the held record and calls back true; an
    // error keeps the held record and calls back false.
    void QueryRecord(std::function<void(bool)> callback);

    // The account model that owns this manager.
    AccountManager& Account;
    // The last record received; none before the first reply.
    std::shared_ptr<Game::GrowthPlanRecord> GrowthPlanRecord;
};

} // namespace Game
