#include "stage/StageTimeControl.h"

#include "engine/core/Time.h"
#include "presentation/BattleHUDControl.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/StageMissionControl.h"

namespace Game {

void StageTimeControl::Start() {
    BattleStageControl* stage = BattleStageControl::Instance();
    if (stage && stage->BattleHUDControl) stage->BattleHUDControl->InitTimeUI();
    if (LevelDesignControl* design = stage ? stage->LevelDesignControl.Get() : nullptr)
        LimitTime = static_cast<float>(design->LimitTime);
    StartLimitTime();
}

void StageTimeControl::StartLimitTime() {
    IsTimeRun = true;
    if (BattleStageControl* stage = BattleStageControl::Instance()) stage->StageMissionControl->UpdateTime = true;
}

void StageTimeControl::StopLimitTime() {
    IsTimeRun = false;
    if (BattleStageControl* stage = BattleStageControl::Instance()) stage->StageMissionControl->UpdateTime = false;
}

float StageTimeControl::GetFinishTime() const {
    BattleStageControl* stage = BattleStageControl::Instance();
    return static_cast<float>(eng::Time::time()) - (stage ? stage->GameStartTime : 0.0f);
}

void StageTimeControl::Update() {
    BattleStageControl* stage = BattleStageControl::Instance();
    LevelDesignControl* design = stage ? stage->LevelDesignControl.Get() : nullptr;
    if (!IsTimeRun || !stage || (design && design->IsFinalWaveOver)) return;
    RunTime = static_cast<float>(stage->StageMissionControl->FinishTime);
    if (LimitTime < RunTime) {
        IsTimeRun = false;
        StartCoroutine(CoTimeUp());
    }
}

eng::Routine StageTimeControl::CoTimeUp() {
    co_yield eng::WaitEndOfFrame{};
    if (BattleStageControl* stage = BattleStageControl::Instance())
        if (LevelDesignControl* design = stage->LevelDesignControl.Get()) design->OnTimeUp();
}

} // namespace Game
