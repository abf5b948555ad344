#pragma once

namespace Game {

class AccountManager;

// The guild activity skill manager. The least form the account root builds; its own subsystem fills it in.
class GuildActivitySkillManager {
public:
    explicit GuildActivitySkillManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    GuildActivitySkillManager(const GuildActivitySkillManager&) = delete;
    GuildActivitySkillManager& operator=(const GuildActivitySkillManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
