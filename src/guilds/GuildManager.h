#pragma once

#include <memory>
#include <vector>

namespace Game {

class AccountManager;
class GuildData;

// The guild manager; starts with an empty guild search result. The least form the account root builds; its own
// subsystem fills it in.
class GuildManager {
public:
    explicit GuildManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    GuildManager(const GuildManager&) = delete;
    GuildManager& operator=(const GuildManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    // The last guild search result (empty at creation).
    std::vector<std::shared_ptr<GuildData>> SearchResult;
};

} // namespace Game
