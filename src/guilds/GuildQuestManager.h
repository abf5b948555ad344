#pragma once

#include <functional>
#include <memory>

namespace Game {

class AccountManager;
class GuildAccountInfo;
class GuildQuestRequest;
class GuildQuestResult;
class WWWError;

// The daily guild quest requests ("GuildQuestHandler.*"). The quest state a reply carries becomes
// AccountData.GuildAccountInfo before the callback runs; an error reaches the callback with no result and changes
// nothing. Main thread only.
class GuildQuestManager {
public:
    static constexpr const char* QueryQuestRoute = "GuildQuestHandler.QueryQuest";
    static constexpr const char* QuestRequestRoute = "GuildQuestHandler.QuestRequest";
    static constexpr const char* GMResetQuestRoute = "GuildQuestHandler.GM_ResetQuesr";
    // The server's refusals of a hand-in: the quest is done already, or the items do not fit it.
    static constexpr const char* Error_QuestCompleted = "Completed";
    static constexpr const char* Error_ItemError = "ItemError";

    template <class Reply> using Callback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<Reply>)>;

    explicit GuildQuestManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    GuildQuestManager(const GuildQuestManager&) = delete;
    GuildQuestManager& operator=(const GuildQuestManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    void QueryQuest(Callback<GuildAccountInfo> callback);
    // A hand-in. A reply is applied in order: the reward items, the consumed items, the quest state, then one
    // step of the guild quest count quest.
    void QuestRequest(const GuildQuestRequest& request, Callback<GuildQuestResult> callback);
    // Draws today's quests again (GM accounts).
    void GM_ResetQuesr(Callback<GuildAccountInfo> callback);

private:
    void QueryInfo(const char* route, Callback<GuildAccountInfo> callback);
};

} // namespace Game
