#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Game {

class AccountManager;

// The one-against-one manager; the ranking list starts empty. The least form the account root builds; its own
// subsystem fills it in.
class PVP1V1Manager {
public:
    explicit PVP1V1Manager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    PVP1V1Manager(const PVP1V1Manager&) = delete;
    PVP1V1Manager& operator=(const PVP1V1Manager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    std::vector<std::shared_ptr<nlohmann::ordered_json>> RankingList;
};

} // namespace Game
