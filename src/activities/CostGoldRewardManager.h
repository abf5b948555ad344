#pragma once

#include <functional>
#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace Game {

class AccountManager;

// The spending reward event manager: its spending record. The least form the account root builds: the event table and
// its screens land with the event.
class CostGoldRewardManager {
public:
    explicit CostGoldRewardManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    CostGoldRewardManager(const CostGoldRewardManager&) = delete;
    CostGoldRewardManager& operator=(const CostGoldRewardManager&) = delete;

    // With a held record and no force, calls back at once; else "CostGoldRewardHandler.QueryRecord" and the reply
    // becomes the held record. (The table time window joins with the event table.)
    void QueryRecord(bool force, std::function<void()> callback = {});
    // Drops the held record so that the next query asks the server.
    void ClearCache() { Record.reset(); }

    AccountManager& Account;
    std::shared_ptr<nlohmann::ordered_json> Record;
    // Requests sent so far.
    int QueryCount = 0;
};

} // namespace Game
