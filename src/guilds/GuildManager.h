#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class AccountInfo;
class AccountInfoList;
class AccountManager;
class CreateItemResult;
class GuildCheckinDataResult;
class GuildData;
class GuildMembersResult;
class QueryAllGuildResult;
class WWWError;

// The guild manager: the "GuildHandler.*" requests. Each reply is mirrored into AccountData and the fields below
// before the callback runs; an error reply reaches the callback with no result and changes nothing. Main thread
// only; requests are not serialized (the later reply wins).
class GuildManager {
public:
    static constexpr const char* CreateRoute = "GuildHandler.Create";
    static constexpr const char* DeleteGuildRoute = "GuildHandler.DeleteGuild";
    static constexpr const char* JoinRoute = "GuildHandler.Join";
    static constexpr const char* QueryGuildJoinRequestRoute = "GuildHandler.QueryGuildJoinRequest";
    static constexpr const char* QueryAccountJoinRequestRoute = "GuildHandler.QueryAccountJoinRequest";
    static constexpr const char* QueryAccountJoinRequestByNameRoute = "GuildHandler.QueryAccountJoinRequestByName";
    static constexpr const char* DeleteGuildJoinRequestRoute = "GuildHandler.DeleteGuildJoinRequest";
    static constexpr const char* DeleteGuildJoinRequestAllRoute = "GuildHandler.DeleteGuildJoinRequestAll";
    static constexpr const char* DeleteAccountJoinRequestRoute = "GuildHandler.DeleteAccountJoinRequest";
    static constexpr const char* ConfirmJoinRoute = "GuildHandler.ConfirmJoin";
    static constexpr const char* ConfirmJoinAllRoute = "GuildHandler.ConfirmJoinAll";
    static constexpr const char* JoinTargetAccountGuildRoute = "GuildHandler.JoinTargetAccountGuild";
    static constexpr const char* PromotionRoute = "GuildHandler.Promotion";
    static constexpr const char* InheritRoute = "GuildHandler.Inherit";
    static constexpr const char* AppointRoute = "GuildHandler.Appoint";
    static constexpr const char* QueryAllMemberRoute = "GuildHandler.QueryAllMember";
    static constexpr const char* LeaveGuildRoute = "GuildHandler.LeaveGuild";
    static constexpr const char* KickMemberRoute = "GuildHandler.KickMember";
    static constexpr const char* UpdateGuildInfoRoute = "GuildHandler.UpdateGuildInfo";
    static constexpr const char* SkillLevelUpRoute = "GuildHandler.SkillLevelUp";
    static constexpr const char* LevelUpRoute = "GuildHandler.LevelUp";
    static constexpr const char* UpdateGuildExamineTypeRoute = "GuildHandler.UpdateGuildExamineType";
    static constexpr const char* GetCheckinRewardRoute = "GuildHandler.GetCheckinReward";
    static constexpr const char* GMDeleteGuildByNameRoute = "GuildHandler.GM_DeleteGuildByName";
    static constexpr const char* GMAddPointRoute = "GuildHandler.GM_AddPoint";
    static constexpr const char* GMCheckinDayRoute = "GuildHandler.GM_CreateLastDayCheckin";

    static constexpr int QueryGuildCount = 100;
    static constexpr int MaxJoinRequest = 10;
    static constexpr int MemberCount = 30;
    static constexpr int InheritDays = 7;

    static constexpr const char* GuildError = "GuildError";
    static constexpr const char* GuildJoinNotAllowError = "GuildJoinNotAllowError ";
    static constexpr const char* CheckinError = "Checked Error";
    static constexpr const char* RewardError = "Rewarded Error";
    static constexpr const char* LeaderError = "LeaderError";
    static constexpr const char* JoinNotExistError = "JoinNotExist";
    static constexpr const char* HaveGuildError = "HaveGuildError";
    static constexpr const char* NameFilterError = "NameFilterError";
    static constexpr const char* InheritDaysError = "InheritDaysError";
    static constexpr const char* PermissionCheckError = "PermissionCheckError";
    static constexpr const char* AppointIsLeaderError = "AppointIsLeaderError";
    // A creation error holding this text: the name is taken.
    static constexpr const char* NameTakenText = "A write operation resulted in an error";

    static constexpr const char* QueryStepKey = "QueryStep";
    static constexpr const char* GuildIDKey = "_id";
    static constexpr const char* GuildKey = "Guild";
    static constexpr const char* GuildNameKey = "GuildName";
    static constexpr const char* GuildCheckinDayKey = "Day";
    static constexpr const char* GuildCheckinKey = "Checkined";
    static constexpr const char* GuildRewardKey = "Rewarded";
    static constexpr const char* GuildLeaderIDKey = "Leader";
    static constexpr const char* GuildViceLeaderIDKey = "ViceLeader";
    static constexpr const char* GuildLeaderNameKey = "LeaderName";
    static constexpr const char* JoinIDKey = "JoinID";
    static constexpr const char* MemberIDKey = "MemberID";
    static constexpr const char* AccountGuildContributeKey = "GuildContribute";
    static constexpr const char* AccountGuildEnergy = "GuildEnergy";
    static constexpr const char* PointKey = "Point";
    static constexpr const char* LevelKey = "Level";
    static constexpr const char* IconKey = "Icon";
    static constexpr const char* SkillsKey = "Skills";
    static constexpr const char* SkillIndexKey = "SkillIndex";
    static constexpr const char* DescriptionKey = "Description";
    static constexpr const char* AnnounceKey = "Announce";
    static constexpr const char* IsSystemGuildKey = "IsSystemGuild";
    static constexpr const char* SystemGuildName = "SystemGuild";
    static constexpr const char* MemberCountKey = "Count";

    template <class Reply> using Callback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<Reply>)>;
    using ErrorCallback = std::function<void(std::shared_ptr<WWWError>)>;
    // (joined or filed, the error's message; empty when filed, none when joined).
    using JoinFriendCallback = std::function<void(bool, const std::string*)>;

    explicit GuildManager(AccountManager& inAccountManager);
    GuildManager(const GuildManager&) = delete;
    GuildManager& operator=(const GuildManager&) = delete;
    ~GuildManager();

    void CreateGuild(const GuildData& guild, Callback<GuildData> callback);
    void DeleteGuild(ErrorCallback callback);
    // A reply holding a guild (joined at once) runs the member query before the callback; either way the
    // callback gets no error.
    void JoinGuild(const std::string& guildId, ErrorCallback callback);
    void QueryGuildJoinRequests(Callback<AccountInfoList> callback);
    // Stored in QueryAllGuildResult.
    void QueryAccountJoinRequests(int step, Callback<Game::QueryAllGuildResult> callback);
    // The guilds sorted by level, then member count, both descending; not stored.
    void QueryAccountJoinRequestByName(const std::string& guildName, Callback<Game::QueryAllGuildResult> callback);
    void DeleteGuildJoinRequests(const std::string& accountId, Callback<AccountInfoList> callback);
    void DeleteGuildJoinRequestsAll(Callback<AccountInfoList> callback);
    void DeleteAccountJoinRequests(const std::string& guildId, ErrorCallback callback);
    void ConfirmJoin(const std::string& accountId, ErrorCallback callback);
    void ConfirmJoinAll(Callback<AccountInfoList> callback);
    void JoinFriendGuild(const std::string& playerName, JoinFriendCallback callback);
    void Promotion(const std::string& memberId, ErrorCallback callback);
    void Inherit(const std::string& memberId, ErrorCallback callback);
    void Appoint(const std::string& memberId, ErrorCallback callback);
    // Keeps the members (ordered: leader, vice leader, the player, the rest; a system guild: the player first), the
    // guild and the check-in state, and reports the check-in quest. A reply without a guild is a failure: logged,
    // nothing kept, the callback gets an error.
    void QueryAllMember(Callback<GuildMembersResult> callback = {});
    // Clears the member list, the account's guild and the guild chat lines.
    void LeaveGuild(ErrorCallback callback);
    void KickMember(const std::string& memberId, ErrorCallback callback);
    void UpdateGuildInfo(const GuildData& guild, Callback<GuildData> callback);
    void SkillLevelUp(int skillIndex, Callback<GuildData> callback);
    void LevelUp(Callback<GuildData> callback);
    void UpdateGuildExamineType(int examineType, Callback<GuildData> callback);
    // Stores the check-in state, applies the reward items and reports the check-in quest.
    void GetCheckinReward(Callback<CreateItemResult> callback);
    void GM_DeleteGuildByName(const std::string& guildName, ErrorCallback callback);
    void GM_AddPoint(int points, ErrorCallback callback);
    void GM_CheckinDay(ErrorCallback callback);

    // Orders a member list in place as QueryAllMember does.
    static void OrderMembers(const GuildData& guild, const std::string& ownId,
                             std::vector<std::shared_ptr<AccountInfo>>& members);
    // Level, then member count, both descending.
    static void SortSearchResult(std::vector<std::shared_ptr<GuildData>>& guilds);

    // The account model that owns this manager.
    AccountManager& Account;
    // The members of the last member query, in its order; none before it and after leaving.
    std::shared_ptr<AccountInfoList> GuildMembers;
    std::shared_ptr<Game::GuildCheckinDataResult> GuildCheckinDataResult;
    // The last guild-list page with the account's open join requests.
    std::shared_ptr<Game::QueryAllGuildResult> QueryAllGuildResult;

private:
    // Sends a member id; the reply replaces the account's guild.
    void ReplaceGuild(const char* route, const std::string& memberId, ErrorCallback callback);
    void ReportCheckin();
};

} // namespace Game
