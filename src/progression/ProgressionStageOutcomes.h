#pragma once

#include "stage/StageOutcomes.h"

namespace Game {

class ClientServices;

// The stages' answer to a stage's end: the client object's stage manager sends the records, the items' reward screen
// opens for a story. The sweep and progression's result screens are answered by the progression screens' half
// (ui/StageOutcomeScreens.cpp), which Install sets; installed by InstallProgression.
class ProgressionStageOutcomes : public StageOutcomes {
public:
    // Sets the whole answer, this half with the screens' one (defined with the screens).
    static void Install(ClientServices& services);

    void RecordFail(BattleStageControl* battle, const std::string& sceneId, MissionComplateType failType) override;
    bool EndStory(const std::string& sceneId, bool skipped, ResultCallback callback) override;
    void ApplyRoomResult(AccountManager& account, const std::shared_ptr<SceneResultData>& result) override;
    void SetTowerLayer(int layer) override;
    void QueryRoomRanks(AccountManager& account, const std::string& roomId, RanksCallback callback) override;
    bool RecordEnd(AccountManager& account, BattleStageControl* battle, const EndGameRequest& request,
                   ResultCallback callback) override;
    void QueryCoopRooms(AccountManager& account, RoomListCallback callback) override;
    void QueryCoopRoom(AccountManager& account, const std::string& roomId, RoomCallback callback) override;
    void CreateCoopRoom(AccountManager& account, const std::string& sceneId, RoomCallback callback) override;
    void OpenCoopRoom(AccountManager& account, const std::string& roomId, AgreedCallback callback) override;
    void ShowStoryReward(const std::string& title, const ItemRecords& items, std::function<void()> onClose) override;
};

} // namespace Game
