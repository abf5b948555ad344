#pragma once

namespace Game {

class AccountManager;

// The guild quest manager. The least form the account root builds; its own subsystem fills it in.
class GuildQuestManager {
public:
    explicit GuildQuestManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    GuildQuestManager(const GuildQuestManager&) = delete;
    GuildQuestManager& operator=(const GuildQuestManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
