#pragma once

namespace Game {

class AccountManager;

// The world boss manager. The least form the account root builds; its own subsystem fills it in.
class WorldBossManager {
public:
    explicit WorldBossManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    WorldBossManager(const WorldBossManager&) = delete;
    WorldBossManager& operator=(const WorldBossManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
