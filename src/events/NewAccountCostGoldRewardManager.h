#pragma once

#include <functional>
#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace Game {

class AccountManager;

// The new-account spending reward event manager: its spending record. The least form the account root builds: the event
// table and its screens land with the event.
class NewAccountCostGoldRewardManager {
public:
    explicit NewAccountCostGoldRewardManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    NewAccountCostGoldRewardManager(const NewAccountCostGoldRewardManager&) = delete;
    NewAccountCostGoldRewardManager& operator=(const NewAccountCostGoldRewardManager&) = delete;

    // With a held record and no force, calls back at once; else "NewAccountCostGoldRewardHandler.QueryRecord" and the
    // reply becomes the held record. (The table time window joins with the event table.)
    void QueryRecord(bool force, std::function<void()> callback = {});
    // Drops the held record so that the next query asks the server.
    void ClearCache() { Record.reset(); }

    AccountManager& Account;
    std::shared_ptr<nlohmann::ordered_json> Record;
    // Requests sent so far.
    int QueryCount = 0;
};

} // namespace Game
