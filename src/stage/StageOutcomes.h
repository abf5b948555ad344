#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/MissionComplateType.h"

namespace Game {

class AccountManager;
class BattleStageControl;
class EndGameRequest;
class ItemData;
class PVEBossInfo;
class PVEBossInfoList;
class PVERankDataList;
class SceneResultData;
class WWWError;

// What a stage's end hands to the folder that keeps the stages: the records it sends (a failure, the end of a story,
// a prepared end with the battle's statistics, a sweep, a room's result merged into the account, the co-operative
// boss rooms' list, one room, a new room, its opening to others and its damage ranking), the result screens it opens
// (defeat, victory with or without stars, the story's end and its first reward, the paid revive) and the tower layer a
// tower stage counts as. The battle declares it and calls it where the stage ends; progression installs the stage
// manager's and its screens'. The screens that show a battle's end are handed that battle (none: no battle stage). A
// client service (ClientServices). Main thread only.
class StageOutcomes {
public:
    static constexpr std::string_view ServiceName = "StageOutcomes";
    class Default;

    using ResultCallback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<SceneResultData>)>;
    using ItemRecords = std::vector<std::shared_ptr<ItemData>>;

    virtual ~StageOutcomes() = default;

    // ---- records ----
    // Sends the failure record of the scene with the failed battle's statistics (the reply is not read).
    virtual void RecordFail(BattleStageControl* battle, const std::string& sceneId, MissionComplateType failType) = 0;
    // Sends the end of a story; false (nothing sent, no answer) when there is no stage manager to send it.
    virtual bool EndStory(const std::string& sceneId, bool skipped, ResultCallback callback) = 0;
    // Merges a room battle's end-of-stage result into the account, with its reward.
    virtual void ApplyRoomResult(AccountManager& account, const std::shared_ptr<SceneResultData>& result) = 0;
    // The tower layer that the tower stage being played counts as (0: none).
    virtual void SetTowerLayer(int layer) = 0;
    // Asks the game server for the damage ranking (the top three) of the co-operative room with that id for the
    // account; nothing is asked (and no answer comes) when the account has no stage manager.
    using RanksCallback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<PVERankDataList>)>;
    virtual void QueryRoomRanks(AccountManager& account, const std::string& roomId, RanksCallback callback) = 0;
    // Sends an end of a stage that the caller prepared, its statistics log made from the battle's statistics (an
    // empty record without a battle); false (nothing sent, no answer) when the account has no stage manager.
    virtual bool RecordEnd(AccountManager& account, BattleStageControl* battle, const EndGameRequest& request,
                           ResultCallback callback) = 0;
    // One rewarded sweep run of the scene with these used items ('-' joined) and the stage flow's team: a refusal
    // shows the toast of its error and the answer gets (false, none); a reply gives (true, its items).
    using SweepAnswer = std::function<void(bool, ItemRecords)>;
    virtual void Sweep(const std::string& sceneId, const std::string& usedItems, SweepAnswer answer) = 0;
    // The co-operative boss rooms of the account: the open rooms with those it has fought in, one room by its id, a
    // new room for a boss scene, and the master's room opened to others (with whether the server agreed). Each
    // callback gets the server's error and no record, or the record; nothing is asked (and no answer comes) when
    // the account has no stage manager.
    using RoomListCallback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<PVEBossInfoList>)>;
    using RoomCallback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<PVEBossInfo>)>;
    using AgreedCallback = std::function<void(std::shared_ptr<WWWError>, bool)>;
    virtual void QueryCoopRooms(AccountManager& account, RoomListCallback callback) = 0;
    virtual void QueryCoopRoom(AccountManager& account, const std::string& roomId, RoomCallback callback) = 0;
    virtual void CreateCoopRoom(AccountManager& account, const std::string& sceneId, RoomCallback callback) = 0;
    virtual void OpenCoopRoom(AccountManager& account, const std::string& roomId, AgreedCallback callback) = 0;

    // ---- screens ----
    // The defeat screen of the battle; onClose runs when it is closed (none: its own way back).
    virtual void ShowDefeat(BattleStageControl* battle, std::function<void()> onClose) = 0;
    // The victory screen of the battle: the star screen for a stage with a first star condition, else the reward
    // screen.
    virtual void ShowVictory(BattleStageControl* battle, bool withStars) = 0;
    // The paid-revive offer for the battle's dead main fighter.
    virtual void ShowRevive(BattleStageControl* battle) = 0;
    // A story's end screen: goOn gets true to play the next stage, false to return to the lobby.
    virtual void ShowStoryEnd(bool isBattleStory, bool singleButton, std::function<void(bool goOn)> goOn) = 0;
    // The reward of a story seen for the first time, titled; onClose runs when it is closed.
    virtual void ShowStoryReward(const std::string& title, const ItemRecords& items, std::function<void()> onClose) = 0;
};

// No stage keeper: nothing is sent, no screen opens and no answer comes; the story's end and a prepared end are
// refused.
class StageOutcomes::Default final : public StageOutcomes {
public:
    void RecordFail(BattleStageControl*, const std::string&, MissionComplateType) override {}
    bool EndStory(const std::string&, bool, ResultCallback) override { return false; }
    void ApplyRoomResult(AccountManager&, const std::shared_ptr<SceneResultData>&) override {}
    void SetTowerLayer(int) override {}
    void QueryRoomRanks(AccountManager&, const std::string&, RanksCallback) override {}
    bool RecordEnd(AccountManager&, BattleStageControl*, const EndGameRequest&, ResultCallback) override {
        return false;
    }
    void Sweep(const std::string&, const std::string&, SweepAnswer) override {}
    void QueryCoopRooms(AccountManager&, RoomListCallback) override {}
    void QueryCoopRoom(AccountManager&, const std::string&, RoomCallback) override {}
    void CreateCoopRoom(AccountManager&, const std::string&, RoomCallback) override {}
    void OpenCoopRoom(AccountManager&, const std::string&, AgreedCallback) override {}
    void ShowDefeat(BattleStageControl*, std::function<void()>) override {}
    void ShowVictory(BattleStageControl*, bool) override {}
    void ShowRevive(BattleStageControl*) override {}
    void ShowStoryEnd(bool, bool, std::function<void(bool)>) override {}
    void ShowStoryReward(const std::string&, const ItemRecords&, std::function<void()>) override {}
};

} // namespace Game
