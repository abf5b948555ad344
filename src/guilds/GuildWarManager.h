#pragma once

namespace Game {

class AccountManager;

// The guild war query manager. The least form the account root builds; its own subsystem fills it in.
class GuildWarManager {
public:
    explicit GuildWarManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    GuildWarManager(const GuildWarManager&) = delete;
    GuildWarManager& operator=(const GuildWarManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
