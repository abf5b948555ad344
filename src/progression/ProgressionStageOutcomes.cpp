#include "progression/ProgressionStageOutcomes.h"

#include <utility>

#include "account/model/AccountManager.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "items/data/Screens.h"
#include "progression/StageManager.h"
#include "progression/UnlimitedTowerManager.h"
#include "progression/data/StageResultRecords.h"
#include "progression/ui/EndGameFailUIControl.h"
#include "progression/ui/EndGameRewardUIControl.h"
#include "progression/ui/EndGameStarUIControl.h"
#include "progression/ui/ReviveUIControl.h"
#include "progression/ui/StoryEndGameUIControl.h"
#include "progression/ui/team/EnterSceneUIControl.h"
#include "stage/BattleStageControl.h"
#include "stage/StageMissionControl.h"

namespace Game {

namespace {
Game::StageManager* Stages() {
    GameControl* client = GameControl::Existing();
    return client ? client->StageManager() : nullptr;
}
} // namespace

void ProgressionStageOutcomes::Install(ClientServices& services) {
    services.Set<StageOutcomes>(std::make_shared<ProgressionStageOutcomes>());
}

void ProgressionStageOutcomes::RecordFail(BattleStageControl* battle, const std::string& sceneId,
                                          MissionComplateType failType) {
    const StageMissionControl* stats = battle ? battle->StageMissionControl.get() : nullptr;
    if (Game::StageManager* stages = Stages())
        stages->FailGameLog(sceneId, failType, stats, battle && battle->IsEndGame, {});
}

bool ProgressionStageOutcomes::EndStory(const std::string& sceneId, bool skipped, ResultCallback callback) {
    Game::StageManager* stages = Stages();
    if (!stages) return false;
    stages->EndStory(sceneId, skipped, std::move(callback));
    return true;
}

void ProgressionStageOutcomes::ApplyRoomResult(AccountManager& account,
                                               const std::shared_ptr<SceneResultData>& result) {
    if (account.StageManager) account.StageManager->ProcessEndSceneResult(result, {}, true);
}

void ProgressionStageOutcomes::QueryRoomRanks(AccountManager& account, const std::string& roomId,
                                              RanksCallback callback) {
    if (account.StageManager) account.StageManager->QueryTopThreeScore(roomId, std::move(callback));
}

bool ProgressionStageOutcomes::RecordEnd(AccountManager& account, BattleStageControl* battle,
                                         const EndGameRequest& request, ResultCallback callback) {
    if (!account.StageManager) return false;
    EndGameRequest sent = request;
    const StageMissionControl empty;
    const StageMissionControl& stats = battle && battle->StageMissionControl ? *battle->StageMissionControl : empty;
    sent.StageFightLog = StageManager::ProcessLogInfo(sent.SceneData.SceneID, stats, battle && battle->IsEndGame);
    account.StageManager->EndGameRequest(sent, std::move(callback));
    return true;
}

void ProgressionStageOutcomes::Sweep(const std::string& sceneId, const std::string& usedItems, SweepAnswer answer) {
    EnterSceneUIControl::SendSweep(sceneId, usedItems, std::move(answer));
}

void ProgressionStageOutcomes::QueryCoopRooms(AccountManager& account, RoomListCallback callback) {
    if (account.StageManager) account.StageManager->QueryPVERoomList(std::move(callback));
}

void ProgressionStageOutcomes::QueryCoopRoom(AccountManager& account, const std::string& roomId,
                                             RoomCallback callback) {
    if (account.StageManager) account.StageManager->QueryPVERoom(roomId, std::move(callback));
}

void ProgressionStageOutcomes::CreateCoopRoom(AccountManager& account, const std::string& sceneId,
                                              RoomCallback callback) {
    if (account.StageManager) account.StageManager->CreatePVERoom(sceneId, std::move(callback));
}

void ProgressionStageOutcomes::OpenCoopRoom(AccountManager& account, const std::string& roomId,
                                            AgreedCallback callback) {
    if (account.StageManager) account.StageManager->SetRoomCanJoin(roomId, std::move(callback));
}

void ProgressionStageOutcomes::SetTowerLayer(int layer) {
    UnlimitedTowerManager::SelectTowerLayer = layer;
}

void ProgressionStageOutcomes::ShowDefeat(BattleStageControl* battle, std::function<void()> onClose) {
    EndGameFailUIControl::ShowPanel(battle, std::move(onClose));
}

void ProgressionStageOutcomes::ShowVictory(BattleStageControl* battle, bool withStars) {
    if (withStars)
        EndGameStarUIControl::ShowPanel(battle);
    else
        EndGameRewardUIControl::ShowPanel(battle);
}

void ProgressionStageOutcomes::ShowRevive(BattleStageControl* battle) {
    ReviveUIControl::ShowPanel(battle);
}

void ProgressionStageOutcomes::ShowStoryEnd(bool isBattleStory, bool singleButton, std::function<void(bool)> goOn) {
    StoryEndGameUIControl::ShowPanel(isBattleStory, singleButton, std::move(goOn));
}

void ProgressionStageOutcomes::ShowStoryReward(const std::string& title, const ItemRecords& items,
                                               std::function<void()> onClose) {
    OpenScreen(RewardPopupScreen, {.title = title, .items = items, .onClose = std::move(onClose), .merge = true});
}

} // namespace Game
