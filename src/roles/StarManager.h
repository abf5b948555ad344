#pragma once

#include <memory>

namespace Game {

class AccountManager;
class StarInfo;

// The star-chart manager. The least form the account root builds; its own subsystem fills it in.
class StarManager {
public:
    explicit StarManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    StarManager(const StarManager&) = delete;
    StarManager& operator=(const StarManager&) = delete;

    // The account's star-chart record (AccountData.StarInfo); null without an account or a record.
    std::shared_ptr<Game::StarInfo> StarInfo() const;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
