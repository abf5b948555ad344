#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "quests/data/QuestKind.h"

namespace Game {

class AccountData;
class AccountManager;
class BattlePassBuyRecord;
class BattlePassData;
class BattlePassRewardTable;
class CreateItemResult;
class NewQuestReward;
class QuestData;
class QuestProgress;
class WWWError;

// The quest manager: the account's quest list (the server's records plus the quests whose value the client
// computes), its requests and claims, the local progress hook every feature reports to, the new-account reward
// record and the battle-pass records. The server counts all progress itself: a report changes only the list in
// memory, which the next list query replaces.
class QuestManager {
public:
    // The quest kinds (quests/data/QuestKind.h), under the manager's name for them.
    using QuestType = QuestKind;
    struct ProgressReport {
        int type = 0;
        long long value = 0;
        long long value2 = 0;
    };
    using QuestList = std::vector<std::shared_ptr<QuestData>>;
    using ItemsCallback = std::function<void(std::shared_ptr<CreateItemResult>)>;

    static constexpr const char* QueryAllQuestRoute = "QuestHandler.QueryAllQuest";
    static constexpr const char* ComplateQuestRoute = "QuestHandler.ComplateQuest";
    static constexpr const char* ComplateAllQuestRoute = "QuestHandler.ComplateAllQuest";
    static constexpr const char* ReceviedNewQuestRewardRoute = "QuestHandler.ReceviedNewQuestReward";
    static constexpr const char* GetNewQuestRewardGetDataRoute = "QuestHandler.GetNewQuestRewardGetData";
    static constexpr const char* GMOpenNewQuestRoute = "QuestHandler.GMOpenNewQuest";
    static constexpr const char* QueryBattlePassRewardTableRoute = "BattlePassHandler.QueryBattlePassRewardTable";
    static constexpr const char* QuerryBattlePassDataRoute = "BattlePassHandler.QuerryBattlePassData";
    static constexpr const char* QuerryBattlePassBuyRecordRoute = "BattlePassHandler.QuerryBattlePassBuyRecord";
    static constexpr const char* GetBattlePassRewardRoute = "BattlePassHandler.GetBattlePassReward";
    static constexpr const char* GetBattlePassAllRewardRoute = "BattlePassHandler.GetBattlePassAllReward";
    // The reward of a battle-pass step a claim names ("type"): the member or the normal reward.
    enum class BattlePassRewardType { Member = 0, Normal = 1 };
    static constexpr int BattlePassMemberReward = static_cast<int>(BattlePassRewardType::Member);
    static constexpr int BattlePassNormalReward = static_cast<int>(BattlePassRewardType::Normal);
    static constexpr const char* GMAddPointRoute = "BattlePassHandler.GM_AddPoint";
    // Hours added to the game clock's now for the daily reset countdown.
    static constexpr int TimeShift = 0;
    // The server's quest error ids.
    static constexpr const char* ErrorNoVersion = "Error No Version";
    static constexpr const char* ErrorNoQuest = "Error No Quest";
    static constexpr const char* ErrorComplated = "Error Complated";
    static constexpr const char* ErrorRewarded = "Error Rewarded";
    static constexpr const char* ErrorNotComplate = "Error Not Complate";
    // Request keys.
    static constexpr const char* StaticIDKey = "StaticID";
    static constexpr const char* AIDKey = "AID";
    static constexpr const char* QuestTypeKey = "QuestType";

    // The signed-in account's quest manager, or null.
    static QuestManager* Current();

    explicit QuestManager(AccountManager& inAccountManager);
    ~QuestManager();
    QuestManager(const QuestManager&) = delete;
    QuestManager& operator=(const QuestManager&) = delete;

    // The progress hook every feature calls after its own change succeeded: applies the report to every record of
    // Quests and to the member's guild activity quest, and keeps it in ProgressLog. The member's guild activity
    // record is the held one; without one it is loaded once (one query for the reports that wait for it, which
    // count once it arrives), and after a failed load the reports leave it alone.
    void ProcessQuestProgress(QuestType type, long long value, long long value2 = 0);
    // The rule on every record of a list; the records that took the report.
    static QuestList ProcessQuestProgress(const QuestList& quests, QuestType type, int value, int value2);
    // The rule on one record: a record of the report's kind takes a keyed report (Value2 above 0) only for its key,
    // an amount report only when it is not 0, and nothing once met under "=="; set kinds replace the value in the
    // condition's direction, the others add. Whether the record took the report.
    static bool ProcessQuestProgress(QuestData* quest, QuestType type, int value, int value2);

    // "QuestHandler.QueryAllQuest": a reply replaces Quests and the progress bits, recomputes kinds 38 and 39 and
    // the client-computed records, appends the client-computed quests of the normal, story and event groups and
    // sorts; an error or an empty reply keeps the list. Then the battle-pass table is asked for. Calls back in every
    // case.
    void QueryAllQuest(std::function<void()> inCallback);
    // "QuestHandler.ComplateQuest" for the record's row: marks the held record rewarded, sets the head frame the
    // achievements held before the reply earn, takes the reply's progress and rewards, and counts a daily claim
    // toward kind 97. The callback gets the created items, or null on failure.
    void ComplateQuest(const std::shared_ptr<QuestData>& inQuest, ItemsCallback inCallback);
    // "QuestHandler.ComplateAllQuest" when some record is claimable (else null at once, nothing sent): takes the
    // reply's progress and rewards and sets the head frame the new progress earns. The records stay as they were.
    void ComplateAllQuest(ItemsCallback inCallback);
    // "QuestHandler.ReceviedNewQuestReward" for new-account set 5 or 6: sets the set's flag, takes the progress and
    // rewards. The callback gets the created items, or null.
    void ReceviedNewQuestReward(int inQuestType, ItemsCallback inCallback);
    // "QuestHandler.GetNewQuestRewardGetData": the reply replaces the account's record and goes to the callback;
    // null on an error.
    void GetNewQuestRewardGetData(std::function<void(std::shared_ptr<Game::NewQuestReward>)> inCallback);
    // "QuestHandler.GMOpenNewQuest" (GM panel): the callback gets true whatever the reply.
    void GMOpenNewQuest(std::function<void(bool)> inCallback);
    // "BattlePassHandler.QuerryBattlePassData": the reply replaces BattlePassData; calls back on any reply.
    void QuerryBattlePassData(std::function<void()> callback = {});
    // "BattlePassHandler.QueryBattlePassRewardTable" (always sent): a reply replaces BattlePassTable; calls back on
    // any reply.
    void QueryBattlePassRewardTable(std::function<void()> callback = {});
    // "BattlePassHandler.QuerryBattlePassBuyRecord": the reply replaces the purchase record (one that does not map
    // is logged and read as no purchases); calls back on any reply.
    void QuerryBattlePassBuyRecord(std::function<void()> callback = {});
    // "BattlePassHandler.GetBattlePassReward" ("TargetScore", "type": BattlePassMemberReward or
    // BattlePassNormalReward): a reply's items go into the inventory and the score onto the claimed list of that
    // track. The callback gets the items, or null on an error.
    void GetBattlePassReward(int inTargetScore, int inType, ItemsCallback inCallback);
    void GetBattlePassReward(int inTargetScore, BattlePassRewardType inType, ItemsCallback inCallback) {
        GetBattlePassReward(inTargetScore, static_cast<int>(inType), std::move(inCallback));
    }
    // "BattlePassHandler.GetBattlePassAllReward" ("TargetScore"): the server pays the unclaimed steps up to the
    // score; a reply's items go into the inventory (the claimed lists come with the next data query). The callback
    // gets the items, or null on an error.
    void GetBattlePassAllReward(int inTargetScore, ItemsCallback inCallback);
    // "BattlePassHandler.GM_AddPoint" ("Value": the points; GM panel): the callback gets the error, or null.
    void GM_AddPoint(int inPoints, std::function<void(std::shared_ptr<WWWError>)> inCallback);

    // Quests by StaticID, the complete ones first (each group by StaticID).
    void SortQuests();
    // Friends gifted today: the social-network list and the loaded in-game list, by whole days.
    int GetSendEnergyCount() const;

    // False for the kinds whose value the client computes.
    static bool IsNeedSave(QuestType type);
    // The client-computed quests of the account: every switch-passing row of a client-computed kind whose pre-task
    // is finished and which is not finished itself, valued from the account, in table order.
    static QuestList GetAllNonSaveQuest(Game::AccountData& account, std::string_view versionInfo);
    // Finished lasting quests (switch-passing rows with Days below 1 whose bit is set).
    static int ComplateAchievementCount(const Game::QuestProgress& progress, std::string_view versionInfo);
    // Computes the record's value from the account for its kind, stores it and returns it; other kinds keep theirs.
    static int ProcessNonSaveQuestData(QuestData& quest, Game::AccountData& account);

    AccountManager& Account;
    // The account's quests: the last list reply's records plus the client-computed ones.
    QuestList Quests;
    // The month's battle-pass tiers; an empty table (month 1, no tiers) until the first reply.
    std::shared_ptr<Game::BattlePassRewardTable> BattlePassTable;
    // The month's points and claims, and the membership purchases; empty until their replies.
    std::shared_ptr<Game::BattlePassData> BattlePassData;
    std::shared_ptr<Game::BattlePassBuyRecord> BattlePassBuyRecord;
    // Every report, in order (what the features reported, whatever the list held).
    std::vector<ProgressReport> ProgressLog;

private:
    // The report on the member's guild activity quest: counted on the held record, or waiting for its one load.
    void ReportToGuildActivityQuest(QuestType type, int amount, int amount2);
    struct WaitingReport {
        QuestType type;
        int amount, amount2;
    };
    enum class MemberLoad { None, Loading, Failed };
    MemberLoad memberLoad_ = MemberLoad::None;
    std::vector<WaitingReport> waitingReports_;

    // Sets the head frame the achievement count of the progress earns.
    void SetHeadFrameFor(const Game::QuestProgress& progress);
    // The reply's progress text into the account, its rewards into the inventory.
    void TakeClaim(const Game::QuestProgress* progress, const CreateItemResult* rewards);
};

} // namespace Game
