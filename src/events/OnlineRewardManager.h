#pragma once

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Game {

class AccountManager;

// The online-time reward manager; records by table id, empty at creation. The least form the account root builds;
// its own subsystem fills it in.
class OnlineRewardManager {
public:
    explicit OnlineRewardManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    OnlineRewardManager(const OnlineRewardManager&) = delete;
    OnlineRewardManager& operator=(const OnlineRewardManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    std::map<std::string, std::shared_ptr<nlohmann::ordered_json>> RecordMap;

    // Drops the held records so that the next query asks the server.
    void ClearCache() { RecordMap.clear(); }
};

} // namespace Game
