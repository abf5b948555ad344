/*
 * Decides how a normal stage ends and hands the result to StageOutcomes. Time-out and death both
 * go through OnWaveFail, which ends the game, records the failure and opens the defeat screen from
 * a coroutine. OnWaveCompleted ends the game and starts CompleteStage, which shows the victory
 * only after its animation. Both coroutines run on the level design, so without one neither
 * outcome is shown. ProcessEndFriendFight stands apart and trims the current level's helper list.
 */
#include "stage/NormalLevelDesignPolicy.h"

#include "account/data/AccountData.h"
#include "character/data/RoleData.h"
#include "character/data/RoleDataAndPetData.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "presentation/HelpersControl.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"
#include "stage/StageOutcomes.h"
#include "stage/data/StarConditionStaticData.h"

namespace Game {

namespace {

// Gives an empty id when no level is current, so callers need no check of their own.
std::string CurrentSceneID() {
    const auto level = ClientServices::Current().Get<StageEntry>().CurrentLevel();
    return level ? level->SceneStaticID : std::string();
}

eng::Routine OpenDefeatScreenAtFrameEnd() {
    co_yield eng::WaitEndOfFrame{};
    // The stage is looked up after the wait, so no pointer is held across the end of the frame.
    ClientServices::Current().Get<StageOutcomes>().ShowDefeat(BattleStageControl::Instance(), nullptr);
}

eng::Routine CompleteStage(eng::Ref<LevelDesignControl> design) {
    if (!design) co_return;
    design->StartCoroutine(design->ProcessFinishShadow());
    BattleStageControl* stage = BattleStageControl::Instance();
    if (stage && stage->HelpersControl) stage->HelpersControl->OnLevelOver();
    // The routine waits here for the whole animation; the result screen must not open before it
    // ends.
    co_yield design->PlayVictorAnimation();
    if (CanvasControl* canvas = CanvasControl::Instance())
        if (eng::ui::Canvas* main = canvas->gameObject().GetComponent<eng::ui::Canvas>()) main->planeDistance = 0.2f;
    ClientServices::Current().Get<StageOutcomes>().ShowVictory(
        BattleStageControl::Instance(), !StarConditionStaticData::GetConditionString(CurrentSceneID(), 1).empty());
}

} // namespace

void NormalLevelDesignPolicy::OnTimeUp() {
    // Time running out after the final wave is over fails nothing.
    if (Game::LevelDesignControl* design = LevelDesignControl.Get(); design && design->IsFinalWaveOver) return;
    OnWaveFail(MissionComplateType::Fail_Timeout);
}

void NormalLevelDesignPolicy::OnPlayerDead() {
    OnWaveFail(MissionComplateType::Fail_Dead);
}

void NormalLevelDesignPolicy::OnWaveFail(MissionComplateType inFailType) {
    eng::log::Debug("inFailType : {}", MissionComplateTypeName(inFailType));
    Game::LevelDesignControl* design = LevelDesignControl.Get();
    if (!design) return;
    // The game is marked as ended before the failure is recorded and the screen is scheduled.
    design->SetEndGame();
    // The record is sent without waiting for or reading the reply; the defeat screen opens regardless.
    ClientServices::Current().Get<StageOutcomes>().RecordFail(BattleStageControl::Instance(), CurrentSceneID(),
                                                              inFailType);
    design->StartCoroutine(OpenDefeatScreenAtFrameEnd());
}

void NormalLevelDesignPolicy::OnWaveCompleted() {
    Game::LevelDesignControl* design = LevelDesignControl.Get();
    if (!design) return;
    design->SetEndGame();
    design->StartCoroutine(CompleteStage(eng::Ref<Game::LevelDesignControl>(design)));
}

void NormalLevelDesignPolicy::ProcessEndFriendFight() {
    const auto level = ClientServices::Current().Get<StageEntry>().CurrentLevel();
    GameControl* client = GameControl::Existing();
    const auto account = client ? client->AccountData() : nullptr;
    if (!level) return;
    auto& helpers = level->Helpers;
    std::erase_if(helpers, [&account](const std::shared_ptr<RoleDataAndPetData>& helper) {
        // A null helper, or one without role data, gets an empty id and is looked up like the
        // others. Without an account the test below is true for each helper, so the list ends up
        // empty.
        const std::string id = helper && helper->RoleData ? helper->RoleData->StaticID : std::string();
        return !account || !account->RoleMap.contains(id);
    });
}

} // namespace Game
