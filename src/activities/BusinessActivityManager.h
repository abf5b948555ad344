#pragma once

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Game {

class AccountManager;

// The server-table event manager; reward tables by event, empty at creation. The least form the account root builds;
// its own subsystem fills it in.
class BusinessActivityManager {
public:
    explicit BusinessActivityManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    BusinessActivityManager(const BusinessActivityManager&) = delete;
    BusinessActivityManager& operator=(const BusinessActivityManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    std::map<std::string, std::shared_ptr<nlohmann::ordered_json>> RewardTableMap;
};

} // namespace Game
