#pragma once

namespace Game {

class AccountManager;

// The guild activity quest manager. The least form the account root builds; its own subsystem fills it in.
class GuildActivityQuestManager {
public:
    explicit GuildActivityQuestManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    GuildActivityQuestManager(const GuildActivityQuestManager&) = delete;
    GuildActivityQuestManager& operator=(const GuildActivityQuestManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
