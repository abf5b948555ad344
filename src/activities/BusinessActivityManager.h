#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Game {

class AccountManager;
class RewardItems;

// The server-table event manager; reward tables by event, empty at creation. The least form the account root builds;
// its own subsystem fills it in.
class BusinessActivityManager {
public:
    static constexpr const char* QueryFirstFailGameRewardTableRoute =
        "BusinessActivityHandler.QueryFirstFailGameRewardTable";

    explicit BusinessActivityManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    BusinessActivityManager(const BusinessActivityManager&) = delete;
    BusinessActivityManager& operator=(const BusinessActivityManager&) = delete;

    // Whether the account has taken the first-defeat reward, as the last record reply said. Process-wide: it
    // outlives account models.
    static inline bool FirstFailGameRecord = false;

    // The account model that owns this manager.
    AccountManager& Account;

    std::map<std::string, std::shared_ptr<nlohmann::ordered_json>> RewardTableMap;
    // The reward tables of server-table events by feature-switch id; never emptied while the account model lives.
    std::map<std::string, std::shared_ptr<RewardItems>> ActivityRweardTables;

    // The first-defeat reward table: the one stored under its feature-switch id at once, else asked of the server
    // and stored; the callback (may be empty) gets the table, or none after an error.
    void QueryFirstFailGameRewardTable(std::function<void(std::shared_ptr<RewardItems>)> inCallback);
};

} // namespace Game
