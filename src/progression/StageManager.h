#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/MissionComplateType.h"

namespace Game {

class AccountData;
class AccountManager;
class BattleBuff;
class EndGameRequest;
class ItemData;
class PVEBossInfo;
class PVEBossInfoList;
class PVERankDataList;
class SceneStaticData;
class SceneData;
class SceneResultData;
class StageFightLog;
class StageMissionControl;
class WWWError;

// The stage manager: the account model's gateway for stage requests (the end of a stage, its failure log, the
// sweep, the end of a story, the paid revive and pass-limit reset, the chapter star rewards, the developer scene
// commands) and the merge of their replies. Holds nothing but its account root; every reply is mirrored into the
// account record before the caller's callback runs.
class StageManager {
public:
    static constexpr const char* EndGameRoute = "StageHandler.EndGame";
    static constexpr const char* FailGameLogRoute = "StageHandler.FailGameLog";
    static constexpr const char* EndStoryRoute = "StageHandler.EndStory";
    static constexpr const char* ReviveRoute = "StageHandler.Revive";
    static constexpr const char* ResetPassLimitRoute = "StageHandler.ResetPassLimit";
    static constexpr const char* ClassStarRewardRoute = "StageHandler.ClassStarReward";
    static constexpr const char* QueryAllRecordRoute = "StageHandler.QueryAllRecord";
    static constexpr const char* RandomBuffRoute = "StageHandler.RandomBuff";
    static constexpr const char* GmOpenAllSceneRoute = "GMHandler.GmOpenAllScene";
    static constexpr const char* GmResetSceneLimitCountRoute = "GMHandler.GmResetSceneLimitCount";
    static constexpr const char* GmOpenSceneRoute = "GMHandler.GMOpenScene";
    static constexpr const char* QueryPVERoomListRoute = "PVEHandler.QueryPVERoomList";
    static constexpr const char* QueryPVERoomRoute = "PVEHandler.QueryPVERoom";
    static constexpr const char* CreatePVERoomRoute = "PVEHandler.CreatePVERoom";
    static constexpr const char* SetRoomCanJoinRoute = "PVEHandler.SetRoomCanJoin";
    static constexpr const char* QueryTopThreeScoreRoute = "PVEHandler.QueryTopThreeScore";
    static constexpr const char* GM_GaveBossDamageRoute = "PVEHandler.GM_GaveBossDamage";

    // Keys and named scenes.
    static constexpr const char* LastSceneIDKey = "LastSceneID";
    static constexpr const char* FirstSceneID = "1";
    static constexpr const char* SecondSceneID = "2";
    static constexpr const char* FirstHeroSceneID = "61";
    static constexpr const char* FirstHellSceneID = "121";
    static constexpr const char* SceneIDKey = "SceneID";
    static constexpr const char* ReviveCostKey = "ReviveCost";
    static constexpr const char* ReviveCountKey = "ReviveCount";
    static constexpr const char* ClassIDKey = "ClassID";
    static constexpr const char* TypeKey = "Type";
    static constexpr const char* ClassStarStepKey = "Step";

    // The server's error texts of stage requests (exact).
    static constexpr const char* ErrorStaticData = "StaticData not found";
    static constexpr const char* ErrorVersion = "Version Not Active";
    static constexpr const char* ErrorBagFull = "Bag Full";
    static constexpr const char* ErrorStageNoOpen = "Stage no open";
    static constexpr const char* ErrorEnergyNotEnough = "Energy not enough";
    static constexpr const char* ErrorItemNotEnough = "Item not enough";
    static constexpr const char* ErrorTimesNotEnough = "Times not enough";
    static constexpr const char* ErrorGoldNotEnough = "Gold not enough";
    static constexpr const char* ErrorMoneyNotEnough = "Money not enough";
    static constexpr const char* ErrorSoulNotEnough = "Soul not enough";
    static constexpr const char* ErrorDataError = "Data error";
    static constexpr const char* ErrorNeed3Star = "Stage need 3 star";
    static constexpr const char* ErrorRewardBeenGet = "Reward has been get";
    static constexpr const char* ErrorCantRevive = "Can't revive";
    static constexpr const char* ErrorUseBuffError = "Use Buff Error";
    static constexpr const char* ErrorFightValueNotEnough = "Fight value not enough";
    static constexpr const char* ErrorUnlimitedTower = "Unlimited tower error layer";
    static constexpr const char* ErrorStarNotEnough = "Star not enough";
    static constexpr const char* ErrorDamage = "DamageError";
    static constexpr const char* ErrorSubscription = "SubscriptionError";
    static constexpr const char* ErrorRoomCreateOrEnergy = "Room Already Create or Energy Not Enough";
    static constexpr const char* ErrorBossAlreadyDead = "Boss Already Dead";
    static constexpr const char* ErrorCheckActivityFail = "CheckActivityFail";
    // The local error a story end or a revive answers for a scene it cannot send (no row, no revive cost).
    static constexpr const char* ErrorNoSceneRow = "no such stage row";

    using ResultCallback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<SceneResultData>)>;
    using ErrorCallback = std::function<void(std::shared_ptr<WWWError>)>;

    explicit StageManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    StageManager(const StageManager&) = delete;
    StageManager& operator=(const StageManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    // The last end of a stage that the server answered: a won stage's "StageHandler.EndGame" (sweeps excluded)
    // or a lost one's failure log. Read by the command line's "result" point.
    struct StageEnd {
        std::string SceneID;
        bool Won = false;
        bool Failed = false;     // the server refused or could not be reached
        std::string StarString;  // the stars sent with a won stage
        int PlayTime = 0;        // the battle's play time in whole seconds
        std::uint64_t Count = 0; // how many stage ends were answered so far
        std::string Error;       // the server's error text ("<id>_<message>") when it refused; empty otherwise
        // The rewards the reply gave (drops, then first-clear and star rewards): item id and count, in reply order.
        std::vector<std::pair<std::string, int>> Rewards;
        int Exp = 0;      // the account experience the reply gave (its item "12")
        int RoleExp = 0;  // the role experience the victory screen counts: the scene row's, for a won stage
        std::string Body; // the request's body as sent (the envelope aside), JSON text
    };
    const std::optional<StageEnd>& LastStageEnd() const { return lastStageEnd_; }

    // ---- the end of a stage ("StageHandler.EndGame") ----
    // Records a result: the scene and its star string, rewards asked for, nothing else.
    void EndGame(const std::string& sceneID, const std::string& starString, ResultCallback callback);
    // After a won battle: the record, the used items, the team, the borrowed friend and the battle's statistics
    // (with whether that battle has ended, for the stars).
    void EndGame(const SceneData& sceneData, const std::string& useItemIDs, int getReward,
                 const std::vector<std::string>& characterGenres, const std::string& useFriendName,
                 const StageMissionControl& stats, bool stageEnded, ResultCallback callback);
    // The newcomer's record: the scene with stars "111", the reward asked for, no items, team or friend and a
    // fresh statistics record. Its reply is merged like any other but read by nobody, and it is no stage end of the
    // run (LastStageEnd is left as it was).
    void SaveNewcomerRecord(const std::string& sceneID);
    // The boss form: stars "111", the damage and whether the server checks it; the log only with statistics.
    void GuildBossEndGame(const std::string& sceneID, long long damage, ResultCallback callback,
                          const std::string* useItemIDs = nullptr, const StageMissionControl* stats = nullptr,
                          bool checkDamage = true, const std::vector<std::string>* characterGenres = nullptr);
    // One sweep run: the scene id only, the reward flag, the used items and the team; a log of "MopUp".
    void MoppingUp(const std::string& sceneID, int getReward, const std::string& useItemIDs,
                   const std::vector<std::string>& characterGenres, ResultCallback callback);
    // The text key of the toast of a refused sweep, by the server's error message ("UI_MsgBox_NetError" for any
    // message without one of its own).
    static const char* SweepErrorTextKey(const std::string& message);
    // Sends a prepared request, then the pending usage statistics. On success the quest progress of the scene's
    // type is reported and the reply merged (ProcessEndSceneResult) before the callback gets it; an error merges
    // and reports nothing.
    void EndGameRequest(const Game::EndGameRequest& request, ResultCallback callback, bool isStageEnd = true);
    // The reply handling of EndGameRequest after a successful reply.
    void OnEndGameReply(const Game::EndGameRequest& request, SceneResultData& result);
    // The statistics log of a fight over a statistics record; `stageEnded`: the fight's battle has ended (the
    // stars that need the end count only then). A fresh record meets no such star either way.
    static Game::StageFightLog ProcessLogInfo(const std::string& sceneID, const StageMissionControl& stats,
                                              bool stageEnded);
    // Merges an end-of-stage reply into the account (room battles call it with their own results).
    void ProcessEndSceneResult(const std::shared_ptr<SceneResultData>& result,
                               const std::map<std::string, int>& killedEnemys, bool isGetReward);

    // Sends the failure log: a scene record with the id only, no reward, and the failed battle's statistics (an
    // empty record without them) with the failure type's name. The callback runs when the server answered; the
    // reply is not read.
    void FailGameLog(const std::string& sceneID, MissionComplateType failType, const StageMissionControl* stats,
                     bool stageEnded, std::function<void()> callback);

    // ---- the other stage routes ----
    // Sends the end of a story behind the connecting overlay. On success the first-pass items and the scenes'
    // star strings are applied before the callback gets the result. A scene id without a row sends nothing and
    // calls back at once with a local error.
    void EndStory(const std::string& sceneID, bool isSkip, ResultCallback callback);
    // The merge of an end-of-story reply (the whole account when it carries one).
    void ApplyEndStory(const SceneResultData& result);
    // A paid revive; on success the revive cost leaves the premium currency. A scene without a row or revive cost
    // sends nothing and calls back at once with a local error.
    void Revive(const std::string& sceneID, ErrorCallback callback);
    // A paid reset of the scene's daily entries; the callback gets whether the record was updated.
    void ResetPassLimit(const std::string& sceneID, std::function<void(bool)> callback);
    // The reply handling of ResetPassLimit: the record merged and the reset charged. False when it gives nothing.
    bool ApplyResetPassLimit(const std::shared_ptr<SceneData>& reply);
    // Claims a chapter's star reward step; the callback gets success and the items given.
    void ClassStarReward(const std::string& classID, int type, int step,
                         std::function<void(bool, std::vector<std::shared_ptr<ItemData>>)> callback);
    // The account's scene records again; the callback runs only after a reply that merged.
    void QueryAllRecord(std::function<void()> callback = {});

    // ---- developer commands ----
    void GmOpenAllScene(ErrorCallback callback);
    void GmResetSceneLimitCount(ErrorCallback callback);
    void GmOpenScene(const std::string& fromSceneID, const std::string& toSceneID);

    // "StageHandler.RandomBuff": rerolls the battle buff; on success the pre-battle shop's battle-buff product is
    // settled with the reply's currencies before the callback gets the new buff.
    void RandomBuff(const BattleBuff& buff,
                    std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<BattleBuff>)> callback);
    // The reply handling of RandomBuff.
    void ApplyRandomBuff(const BattleBuff& reply);

    // The returned scenes' star strings (and, with copyToday, their entries of today) into the account's records;
    // a scene without a record is added as it came.
    void MergeScenes(const SceneResultData& result, bool copyToday);
    // The account's summary, roles, scenes, items and skills from a whole account.
    void ReplaceAccount(const AccountData& reply);

    // ---- co-operative boss rooms ----
    // Each callback gets the server's error and no record, or no error and the record (none when the reply had
    // no body or did not read as the record).
    using RoomListCallback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<PVEBossInfoList>)>;
    using RoomCallback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<PVEBossInfo>)>;
    using RankCallback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<PVERankDataList>)>;
    // The open boss rooms and the rooms this player has fought in.
    void QueryPVERoomList(RoomListCallback callback);
    // One boss room by its id.
    void QueryPVERoom(const std::string& roomID, RoomCallback callback);
    // Opens a boss room for a boss scene; the callback gets the new room.
    void CreatePVERoom(const std::string& sceneID, RoomCallback callback);
    // Lets other players join the master's room; the callback gets the error and whether the server agreed.
    void SetRoomCanJoin(const std::string& roomID, std::function<void(std::shared_ptr<WWWError>, bool)> callback);
    // A room's damage ranking.
    void QueryTopThreeScore(const std::string& roomID, RankCallback callback);
    // Developer command: deals damage to a room's boss; the reply is not read.
    void GM_GaveBossDamage(int damage, const std::string& sceneID, const std::string& roomID);

    // ---- local lookups ----
    // The scene rows, in table order, whose drops can give any of the items; each row once.
    std::vector<std::shared_ptr<SceneStaticData>> DropItemSceneList(const std::vector<std::string>& itemIDs) const;
    // The activity framework's time shift, in hours.
    static int TimeShift();

private:
    void NoteStageEnd(const Game::EndGameRequest& request, bool won, bool failed, const WWWError* error = nullptr,
                      const SceneResultData* result = nullptr);
    std::optional<StageEnd> lastStageEnd_;
};

} // namespace Game
