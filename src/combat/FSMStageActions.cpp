/*
 * Two AI actions switch a stage wave on or off by its name. Each looks the wave up, changes it
 * locally, may pass the change on over the network, then waits briefly and calls EndAction. The
 * wait and the end stand outside the lookup test, so an unknown wave name still lets the action
 * finish.
 */
#include "combat/FSMStageActions.h"

#include <memory>

#include "combat/AIUtility.h"
#include "combat/CharacterControl.h"
#include "combat/FSMAIControl.h"
#include "core/CoroutineManager.h"
#include "engine/core/GameObject.h"
#include "rooms/GNetCharacter.h"
#include "rooms/GNetSkillCharacter.h"
#include "rooms/NetCharacter.h"
#include "stage/BattleStageControl.h"
#include "stage/WaveControl.h"

namespace Game {

namespace {

// Null when there is no stage, so callers test the result before use.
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
        // The wave keeps this flag between actions, so it is cleared first and only RebornInPlace
        // sets it again.
        wave->InSituBorn = false;
        CharacterControl* reference = nullptr;
        switch (BornPosition) {
        case BornType::BesideTarget: {
            // Falls back from the present target to the closest one, then to the fighter itself.
            // The choice is stored in the control, so it outlasts this action.
            if (!inControl.Target()) inControl.SetTarget(AIUtility::GetClosestTarget(*self));
            if (!inControl.Target()) inControl.SetTarget(self);
            CharacterControl* target = inControl.Target();
            reference = target ? target : self;
            wave->BornPositionReference.Reset(&reference->gameObject());
            break;
        }
        case BornType::BesideSelf:
            reference = self;
            wave->BornPositionReference.Reset(&self->gameObject());
            break;
        // The wave's BornPositionReference is left as it was, and reference stays null, so an
        // empty id goes out below.
        case BornType::RebornInPlace:
            wave->InSituBorn = true;
            break;
        case BornType::BornPoint:
            // Drops a reference that an earlier BesideSelf or BesideTarget start may have left.
            wave->BornPositionReference.Reset(nullptr);
            break;
        }
        wave->IsDestoryWave = false;
        // The birth settings are written before this call so that they are in place when the wave
        // starts.
        if (!wave->WaveEnable) wave->StartWave();
        BattleStageControl* stage = BattleStageControl::Instance();
        CharacterControl* player = stage ? stage->MainPlayerControl.Get() : nullptr;
        // The command goes through the main player's link, not this fighter's, and is sent even if
        // the wave was already enabled.
        if (GNetSkillCharacter* room = NetSkillCharacterOf(player ? player->GNetCharacter.Get() : nullptr)) {
            GNetCharacter* link = reference ? reference->GNetCharacter.Get() : nullptr;
            room->CmdEnableWave(true, WaveName, link ? link->NetObjectID() : std::string());
        }
    }
    co_yield std::make_shared<WaitForTime>(0.1f);
    inControl.EndAction();
}

// There is no death test here, so a dead fighter can still stop a wave.
void WaveOffFSMAction::StartAction(FSMAIControl& inControl) {
    inControl.CoroutineManager.StartCoroutine(Process(inControl));
}

eng::Routine WaveOffFSMAction::Process(FSMAIControl& inControl) {
    if (WaveControl* wave = FindWave(WaveName)) {
        // Must come before WaveEnable is read below, because that test looks at what the stop left
        // behind.
        wave->StopWave();
        // A wave whose object is inactive stays enabled: the peers are told to switch it off.
        if (NetCharacter* older = NetCharacter::MainCharacter.Get(); older && wave->WaveEnable)
            older->CallCmdEnableWave(false, WaveName, std::string());
    }
    co_yield std::make_shared<WaitForTime>(0.1f);
    inControl.EndAction();
}

ENG_RECORD_DEFINE(WaveOnFSMAction, ENG_FIELD(WaveName), ENG_FIELD(BornPosition))
ENG_RECORD_DEFINE(WaveOffFSMAction, ENG_FIELD(WaveName))

} // namespace Game
