/*
 * Passes the end of a stage, story or co-op room on to the account model's StageManager, which
 * does the recording and the queries. Calls that receive an account use that account's manager,
 * while a failure or a story end finds it through the client object. The battle's statistics are
 * turned into a fight log before an end request is sent. The tower layer and the story reward
 * popup bypass the manager.
 */
#include "progression/ProgressionStageOutcomes.h"

#include <utility>

#include "account/model/AccountManager.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "items/data/Screens.h"
#include "progression/StageManager.h"
#include "progression/UnlimitedTowerManager.h"
#include "progression/data/StageResultRecords.h"
#include "stage/BattleStageControl.h"
#include "stage/StageMissionControl.h"

namespace Game {

namespace {
// Null before the client object exists, and also when it has no manager; callers check for both at
// once.
Game::StageManager* Stages() {
    GameControl* client = GameControl::Existing();
    return client ? client->StageManager() : nullptr;
}
} // namespace

// The battle may be null: the failure is still logged, with null statistics and the end flag
// false. Without a manager nothing is recorded.
void ProgressionStageOutcomes::RecordFail(BattleStageControl* battle, const std::string& sceneId,
                                          MissionComplateType failType) {
    const StageMissionControl* stats = battle ? battle->StageMissionControl.get() : nullptr;
    if (Game::StageManager* stages = Stages())
        stages->FailGameLog(sceneId, failType, stats, battle && battle->IsEndGame, {});
}

// False means no manager was found and the callback will not be called, so the caller has to carry
// on by itself.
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

// Without a manager the callback is dropped uncalled and nothing is returned to tell so. The co-op
// room calls below behave the same way.
void ProgressionStageOutcomes::QueryRoomRanks(AccountManager& account, const std::string& roomId,
                                              RanksCallback callback) {
    if (account.StageManager) account.StageManager->QueryTopThreeScore(roomId, std::move(callback));
}

bool ProgressionStageOutcomes::RecordEnd(AccountManager& account, BattleStageControl* battle,
                                         const EndGameRequest& request, ResultCallback callback) {
    if (!account.StageManager) return false;
    // The request is copied because the caller's is const and the fight log has to be filled in.
    EndGameRequest sent = request;
    // Stands in when there is no battle or it has no statistics, so the log is built either way.
    // It has to live as long as the reference bound to it below.
    const StageMissionControl empty;
    const StageMissionControl& stats = battle && battle->StageMissionControl ? *battle->StageMissionControl : empty;
    // Overwrites any fight log the caller put into the request; the other fields go out as given.
    sent.StageFightLog = StageManager::ProcessLogInfo(sent.SceneData.SceneID, stats, battle && battle->IsEndGame);
    account.StageManager->EndGameRequest(sent, std::move(callback));
    return true;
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

// A static value shared by the whole process, so it stays selected until it is set again.
void ProgressionStageOutcomes::SetTowerLayer(int layer) {
    UnlimitedTowerManager::SelectTowerLayer = layer;
}

void ProgressionStageOutcomes::ShowStoryReward(const std::string& title, const ItemRecords& items,
                                               std::function<void()> onClose) {
    OpenScreen(RewardPopupScreen, {.title = title, .items = items, .onClose = std::move(onClose), .merge = true});
}

} // namespace Game
