#pragma once

#include <functional>
#include <memory>

namespace Game {

class AccountManager;
class GuildWarDataContainer;
class WWWError;

// The guild war query ("GuildWarHandler.QueryGuildWar"): keeps the last successful reply. No screen sends it.
class GuildWarManager {
public:
    static constexpr const char* QueryGuildWarRoute = "GuildWarHandler.QueryGuildWar";

    using Callback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<Game::GuildWarDataContainer>)>;

    explicit GuildWarManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    GuildWarManager(const GuildWarManager&) = delete;
    GuildWarManager& operator=(const GuildWarManager&) = delete;

    // A reply is held and passed on; an error is passed on with null and the held reply stays.
    void QueryGuildWar(Callback callback);

    // The account model that owns this manager.
    AccountManager& Account;
    // The last successful reply; null until then.
    std::shared_ptr<Game::GuildWarDataContainer> GuildWarDataContainer;
};

} // namespace Game
