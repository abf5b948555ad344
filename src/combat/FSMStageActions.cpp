#include "combat/FSMStageActions.h"

#include <memory>

#include "combat/AIUtility.h"
#include "combat/CharacterControl.h"
#include "combat/FSMAIControl.h"
#include "core/CoroutineManager.h"
#include "engine/core/GameObject.h"
#include "stage/BattleStageControl.h"
#include "stage/WaveControl.h"

namespace Game {

namespace {

WaveControl* FindWave(const std::string& inName) {
    BattleStageControl* stage = BattleStageControl::Instance();
    return stage ? stage->WaveMap().Find(inName) : nullptr;
}

} // namespace

void RegisterFSMStageActions() {
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<WaveOnFSMAction>());
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<WaveOffFSMAction>());
}

void WaveOnFSMAction::StartAction(FSMAIControl& inControl) {
    CharacterControl* self = inControl.OperateCharacter.Get();
    if (!self || self->IsDead()) {
        inControl.EndAction();
        return;
    }
    inControl.CoroutineManager.StartCoroutine(Process(inControl));
}

eng::Routine WaveOnFSMAction::Process(FSMAIControl& inControl) {
    CharacterControl* self = inControl.OperateCharacter.Get();
    if (WaveControl* wave = FindWave(WaveName); wave && self) {
        wave->InSituBorn = false;
        switch (BornPosition) {
        case BornType::BesideTarget: {
            if (!inControl.Target()) inControl.SetTarget(AIUtility::GetClosestTarget(*self));
            if (!inControl.Target()) inControl.SetTarget(self);
            CharacterControl* target = inControl.Target();
            wave->BornPositionReference.Reset(target ? &target->gameObject() : &self->gameObject());
            break;
        }
        case BornType::BesideSelf:
            wave->BornPositionReference.Reset(&self->gameObject());
            break;
        case BornType::RebornInPlace:
            wave->InSituBorn = true;
            break;
        case BornType::BornPoint:
            wave->BornPositionReference.Reset(nullptr);
            break;
        }
        wave->IsDestoryWave = false;
        if (!wave->WaveEnable) wave->StartWave();
    }
    co_yield std::make_shared<WaitForTime>(0.1f);
    inControl.EndAction();
}

void WaveOffFSMAction::StartAction(FSMAIControl& inControl) {
    inControl.CoroutineManager.StartCoroutine(Process(inControl));
}

eng::Routine WaveOffFSMAction::Process(FSMAIControl& inControl) {
    if (WaveControl* wave = FindWave(WaveName)) wave->StopWave();
    co_yield std::make_shared<WaitForTime>(0.1f);
    inControl.EndAction();
}

} // namespace Game
