#include "progression/StageManager.h"

#include "account/AccountData.h"
#include "account/AccountManager.h"
#include "core/ui/ConnectionUI.h"
#include "items/ItemData.h"
#include "items/ItemManager.h"
#include "progression/SceneStaticData.h"
#include "progression/StageResultRecords.h"
#include "stage/BattleStageControl.h"
#include "stage/StageMissionControl.h"

namespace Game {

ENG_RECORD_DEFINE(SceneResultData, ENG_FIELD(Scenes), ENG_FIELD(FirstPassItemList))

void StageManager::FailGameLog(const std::string& sceneID, MissionComplateType failType,
                               std::function<void()> callback) {
    EndGameRequest request;
    request.SceneData.SceneID = sceneID;
    request.IsMopUp = true;
    request.GetReward = 0;
    request.StageFightLog.SceneID = sceneID;
    BattleStageControl* stage = BattleStageControl::Instance();
    if (stage && stage->StageMissionControl) request.StageFightLog.PlayTime = stage->StageMissionControl->FinishTime;
    request.StageFightLog.ComplateType = std::string(MissionComplateTypeName(failType));
    Account.SendRequest<SceneResultData>(
        FailGameLogRoute, request, {},
        [callback = std::move(callback)](std::shared_ptr<WWWError>, std::shared_ptr<SceneResultData>) {
            if (callback) callback();
        });
}

void StageManager::EndStory(const std::string& sceneID, bool isSkip, ResultCallback callback) {
    if (!SceneStaticData::GetStaticData(sceneID)) return;
    EndStoryRequest request;
    request.SceneID = sceneID;
    request.IsSkip = isSkip;
    ConnectionUI::Show("");
    Account.SendRequest<SceneResultData>(
        EndStoryRoute, request, [this](SceneResultData& result) { ApplyEndStory(result); },
        [callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<SceneResultData> result) {
            ConnectionUI::Hide("");
            if (callback) callback(std::move(error), error ? nullptr : std::move(result));
        });
}

void StageManager::ApplyEndStory(const SceneResultData& result) {
    if (Account.ItemManager) Account.ItemManager->ProcessCreateItemResult(result.FirstPassItemList, "");
    Game::AccountData* account = Account.AccountData.get();
    if (!account) return;
    for (const auto& scene : result.Scenes) {
        if (!scene) continue;
        if (auto held = account->GetSceneData(scene->SceneID))
            held->StarString = scene->StarString;
        else
            account->Scenes.push_back(scene);
    }
}

} // namespace Game
