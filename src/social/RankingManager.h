#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Game {

class AccountManager;
class GuildPVEActivityRankInfoList;
class RankDataList;

// The ranking manager: the last list of every leaderboard kind and of every role, with the player's own row added
// and the rows renumbered so that ties share a place. Every query is sent when called; its callback always runs,
// after a failure with the kind's last list (a created-empty one before the first success).
class RankingManager {
public:
    using Callback = std::function<void(std::shared_ptr<RankDataList>)>;
    using PVECallback = std::function<void(std::shared_ptr<GuildPVEActivityRankInfoList>)>;

    static constexpr const char* RankValueKey = "Value";
    static constexpr const char* DayOfYearKey = "Day";
    static constexpr const char* YearKey = "Year";
    static constexpr int QueryCount = 50;

    static constexpr const char* QueryPlayerFightValueRoute = "RankingHandler.QueryPlayerFightValue";
    static constexpr const char* QueryPlayerTotalFightValueRoute = "RankingHandler.QueryPlayerTotalFightValue";
    static constexpr const char* QueryAchieveCountRoute = "RankingHandler.QueryAchieveCount";
    static constexpr const char* QueryGuildFightValueRoute = "RankingHandler.QueryGuildFightValue";
    static constexpr const char* QueryGuildActiveRoute = "RankingHandler.QueryGuildActive";
    static constexpr const char* QueryRoleFightValueRoute = "RankingHandler.QueryRoleFightValue";
    static constexpr const char* QueryGuildActivePVERankRoute = "RankingHandler.QueryGuildActivePVERank";
    static constexpr const char* QueryGuildMemeberActivePVERankRoute = "RankingHandler.QueryGuildMemeberActivePVERank";

    explicit RankingManager(AccountManager& inAccountManager);
    RankingManager(const RankingManager&) = delete;
    RankingManager& operator=(const RankingManager&) = delete;
    ~RankingManager();

    // The player boards: the player's own row is appended (a row of the player the server listed stays too).
    void QueryPlayerFightValue(Callback callback);
    void QueryPlayerTotalFightValue(Callback callback);
    void QueryAchieveCount(Callback callback);
    // The guild boards: the own guild's row replaces a listed row of the same name.
    void QueryGuildFightValue(Callback callback);
    void QueryGuildActive(Callback callback);
    // A role's board: the own row replaces a listed row of the same name and is added only with a place. Sent
    // whatever the force flag (the screens keep their own window).
    void QueryRoleFightValue(bool force, const std::string& roleId, Callback callback);
    // The guild activity rankings, kept as they came.
    void QueryGuildActivePVERank(PVECallback callback);
    void QueryGuildMemeberActivePVERank(PVECallback callback);

    // Sorts the rows by value, highest first (equal values keep their order), and numbers them so that ties share
    // a place (1, 2, 2, 4); the list's own row keeps the server's place, and rows tied with it after it take it.
    static void ReRankAll(RankDataList& list);
    static void PVEReRankAll(GuildPVEActivityRankInfoList& list);
    // Removes the first row named as the own row, when there is one.
    static void RemovePlayerDataInRandDataList(RankDataList& list);
    // The reply handling of each kind (what a success puts into the list before it is stored).
    static void ApplyPlayerRanking(RankDataList& list);
    static void ApplyGuildRanking(RankDataList& list);
    static void ApplyRoleRanking(RankDataList& list);

    // The account model that owns this manager.
    AccountManager& Account;

    std::shared_ptr<RankDataList> PlayerFightValueRankList;
    std::shared_ptr<RankDataList> PlayerTotalFightValueRankList;
    std::shared_ptr<RankDataList> AchieveCountRankList;
    std::shared_ptr<RankDataList> GuildFightValueRankList;
    std::shared_ptr<RankDataList> GuildActiveList;
    std::shared_ptr<GuildPVEActivityRankInfoList> GuildActivePVERankList;
    std::shared_ptr<GuildPVEActivityRankInfoList> GuildMemberActivePVERankList;
    std::map<std::string, std::shared_ptr<RankDataList>> QueryRoleFightValueRankMap;

private:
    using Apply = void (*)(RankDataList&);
    // Sends the board's query; a success is applied and replaces `held`, and the callback gets the held list.
    void QueryBoard(const char* route, std::shared_ptr<RankDataList>& held, Apply apply, Callback callback);
    void QueryActivity(const char* route, std::shared_ptr<GuildPVEActivityRankInfoList>& held, PVECallback callback);
};

} // namespace Game
