#pragma once

#include "stage/StageOutcomes.h"

namespace Game {

class ClientServices;

// The stages' answer to a stage's end: the client object's stage manager sends the records, progression's result
// screens (and the items' reward screen for a story) open. Installed by InstallProgression.
class ProgressionStageOutcomes final : public StageOutcomes {
public:
    static void Install(ClientServices& services);

    void RecordFail(BattleStageControl* battle, const std::string& sceneId, MissionComplateType failType) override;
    bool EndStory(const std::string& sceneId, bool skipped, ResultCallback callback) override;
    void ApplyRoomResult(AccountManager& account, const std::shared_ptr<SceneResultData>& result) override;
    void SetTowerLayer(int layer) override;
    void QueryRoomRanks(AccountManager& account, const std::string& roomId, RanksCallback callback) override;
    bool RecordEnd(AccountManager& account, BattleStageControl* battle, const EndGameRequest& request,
                   ResultCallback callback) override;
    void Sweep(const std::string& sceneId, const std::string& usedItems, SweepAnswer answer) override;
    void QueryCoopRooms(AccountManager& account, RoomListCallback callback) override;
    void QueryCoopRoom(AccountManager& account, const std::string& roomId, RoomCallback callback) override;
    void CreateCoopRoom(AccountManager& account, const std::string& sceneId, RoomCallback callback) override;
    void OpenCoopRoom(AccountManager& account, const std::string& roomId, AgreedCallback callback) override;
    void ShowDefeat(BattleStageControl* battle, std::function<void()> onClose) override;
    void ShowVictory(BattleStageControl* battle, bool withStars) override;
    void ShowRevive(BattleStageControl* battle) override;
    void ShowStoryEnd(bool isBattleStory, bool singleButton, std::function<void(bool goOn)> goOn) override;
    void ShowStoryReward(const std::string& title, const ItemRecords& items, std::function<void()> onClose) override;
};

} // namespace Game
