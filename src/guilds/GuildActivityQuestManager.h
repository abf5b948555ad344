#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class AccountManager;
class GuildActivityQuestGuildRankData;
class GuildActivityQuestMemberRankData;
class GuildActivityQuest_GuildInfo;
class GuildActivityQuest_MemberInfo;
class ItemData;
class JsonReply;
class WWWError;

// The guild activity quests' requests and the held copies of their records: the guild's record, the player's
// record and the two rankings. Each copy is replaced only by a successful reply of the request that carries it.
// A reply fails on an error or the closed-day key "Error WeekDay"; the member query also on "GuildError" or
// "ErrorMemberInfo". An unforced query answers from the held copy and sends nothing while one is held.
class GuildActivityQuestManager {
public:
    static constexpr const char* QueryGuildActivityQuestRoute = "GuildActivityQuestHandler.QueryGuildActivityQuest";
    static constexpr const char* QueryMemberActivityQuestRoute = "GuildActivityQuestHandler.QueryMemberActivityQuest";
    static constexpr const char* ResetQeustRoute = "GuildActivityQuestHandler.ResetQeust";
    static constexpr const char* MemberGetQeustRoute = "GuildActivityQuestHandler.MemberGetQeust";
    static constexpr const char* GiveUpQuestRoute = "GuildActivityQuestHandler.GiveUpQuest";
    static constexpr const char* ResolveQuestRoute = "GuildActivityQuestHandler.ResolveQuest";
    static constexpr const char* QueryMemberGuildRankRoute = "GuildActivityQuestHandler.QueryMemberGuildRank";
    static constexpr const char* QueryGuildWorldRankRoute = "GuildActivityQuestHandler.QueryGuildWorldRank";
    static constexpr const char* GMResetQeustRoute = "GuildActivityQuestHandler.GMResetQeust";

    static constexpr const char* QuestIDKey = "StaticID";
    static constexpr const char* WeekKey = "Week";
    static constexpr const char* GuildKey = "Guild";
    static constexpr const char* QuestKey = "NowQuest";
    static constexpr const char* QuestsKey = "Quests";
    static constexpr const char* QuestStaticIDkey = "NowQuest.StaticID";
    static constexpr const char* QuestValueKey = "NowQuest.QuestData.Value";
    static constexpr const char* ScoreKey = "Score";
    static constexpr const char* GIconKey = "GIcon";
    static constexpr const char* RewardKey = "IsReward";
    static constexpr const char* ErrorNotLeader = "ErrorNotLeader";
    static constexpr const char* ErrorNoQuest = "ErrorNoQuest";
    static constexpr const char* ErrorHaveQuest = "ErrorHeveQuest";
    static constexpr const char* ErrorQuestOver = "ErrorQuestOver";
    static constexpr const char* ErrorMemberInfo = "ErrorMemberInfo";
    static constexpr int WorldRankDataCount = 30;
    static constexpr const char* RewardMailID_Member = "200";
    static constexpr const char* RewardMailID_Guild = "201";

    using GuildCallback = std::function<void(std::shared_ptr<Game::GuildActivityQuest_GuildInfo>)>;
    using MemberCallback = std::function<void(std::shared_ptr<Game::GuildActivityQuest_MemberInfo>)>;
    using MemberRankCallback = std::function<void(std::shared_ptr<Game::GuildActivityQuestMemberRankData>)>;
    using GuildRankCallback = std::function<void(std::shared_ptr<Game::GuildActivityQuestGuildRankData>)>;
    using ItemsCallback = std::function<void(std::shared_ptr<std::vector<std::shared_ptr<ItemData>>>)>;
    using DoneCallback = std::function<void()>;

    explicit GuildActivityQuestManager(AccountManager& inAccountManager);
    ~GuildActivityQuestManager();
    GuildActivityQuestManager(const GuildActivityQuestManager&) = delete;
    GuildActivityQuestManager& operator=(const GuildActivityQuestManager&) = delete;

    // The queries call back with the held record after a success, null after a failure (the held copy stays).
    void QueryGuildQuestInfo(bool isForceUpdate, GuildCallback inCallback);
    void QueryMemberQuestInfo(bool isForceUpdate, MemberCallback inCallback);
    void QueryMemberGuildRank(bool isForceUpdate, MemberRankCallback inCallback);
    void QueryGuildWorldRank(bool isForceUpdate, GuildRankCallback inCallback);
    // The changes call back with nothing, on a failure too: the caller re-reads the held records.
    void ResetQeust(int questId, DoneCallback inCallback);
    void MemberGetQeust(int questId, DoneCallback inCallback);
    void GiveUpQuest(DoneCallback inCallback);
    // Hands the held quest in; the reward items (already merged into the bag), or null on a failure.
    void ResolveQuest(ItemsCallback inCallback);
    // Developer tools: a new week's records for the player's guild.
    void GMResetGuildActivityQuest(DoneCallback inCallback);

    // The account model that owns this manager.
    AccountManager& Account;
    std::shared_ptr<Game::GuildActivityQuest_GuildInfo> GuildActivityQuest_GuildInfo;
    std::shared_ptr<Game::GuildActivityQuest_MemberInfo> GuildActivityQuest_MemberInfo;
    // Held highest score first.
    std::shared_ptr<Game::GuildActivityQuestMemberRankData> GuildActivityQuestRankData;
    std::shared_ptr<Game::GuildActivityQuestGuildRankData> GuildActivityQuestGuildRankData;

    // The rank whose reward bracket is the player's: the member's score's place in the guild's held ranking, or
    // with world the guild's place in the world's held ranking; -1 while the records it needs are not held.
    int RewardRank(bool world) const;

private:
    using Reply = std::shared_ptr<JsonReply>;
    // Sends the route (the quest id in the body when given); `handle` gets the reply when it passed the checks
    // (with the member query's extra keys when `member` is set), null otherwise.
    void Send(const char* route, bool member, std::optional<int> questId, std::function<void(const Reply&)> handle);
    // An unforced query answers `held` while it is set; otherwise the route's reply replaces it on success.
    template <class T>
    void Query(std::shared_ptr<T>& held, bool isForceUpdate, const char* route, bool member,
               std::function<void(std::shared_ptr<T>)> callback);
    // Takes the records of a take or hand-in reply; the reply's items, or null when it does not read.
    std::shared_ptr<std::vector<std::shared_ptr<ItemData>>> TakeResult(const char* route, const Reply& reply);
};

} // namespace Game
