#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Game {

class AccountManager;
class GuildAccountInfo;
class GuildData;
class GuildMemberList;
class WWWError;

// The guild manager; starts with an empty guild search result. The least form the account root builds; its own
// subsystem fills it in.
class GuildManager {
public:
    static constexpr const char* QueryAllMemberRoute = "GuildHandler.QueryAllMember";

    explicit GuildManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    GuildManager(const GuildManager&) = delete;
    GuildManager& operator=(const GuildManager&) = delete;

    // Sends "GuildHandler.QueryAllMember" (empty body). A reply keeps the members here and puts the guild record
    // and the check-in data (those the reply has) into the account record; calls back (error, reply), the reply
    // none on error.
    void QueryAllMember(std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<GuildMemberList>)> callback = {});

    // The account model that owns this manager.
    AccountManager& Account;

    // The last guild search result (empty at creation).
    std::vector<std::shared_ptr<GuildData>> SearchResult;
    // The guild's members from the last member query (empty before it).
    std::vector<std::shared_ptr<GuildAccountInfo>> Members;
};

} // namespace Game
