#pragma once

#include <functional>
#include <memory>

namespace Game {

class AccountManager;
class GuildActivityQuest_MemberInfo;

// The guild activity quest manager: so far the member's activity record, which the quest progress hook also
// counts on. Its screens and the guild's records land with the guild subsystem.
class GuildActivityQuestManager {
public:
    static constexpr const char* QueryMemberActivityQuestRoute = "GuildActivityQuestHandler.QueryMemberActivityQuest";
    static constexpr const char* ErrorKey = "Error";
    using MemberCallback = std::function<void(std::shared_ptr<Game::GuildActivityQuest_MemberInfo>)>;

    explicit GuildActivityQuestManager(AccountManager& inAccountManager);
    ~GuildActivityQuestManager();
    GuildActivityQuestManager(const GuildActivityQuestManager&) = delete;
    GuildActivityQuestManager& operator=(const GuildActivityQuestManager&) = delete;

    // The held member record at once unless forced or none is held; else "QueryMemberActivityQuest" (empty body),
    // whose reply becomes the held record. Null on an error, an empty reply or a reply carrying "Error".
    void QueryMemberQuestInfo(bool isForceUpdate, MemberCallback inCallback);

    // The account model that owns this manager.
    AccountManager& Account;
    // The member's record as last loaded; none until then.
    std::shared_ptr<Game::GuildActivityQuest_MemberInfo> GuildActivityQuest_MemberInfo;
};

} // namespace Game
