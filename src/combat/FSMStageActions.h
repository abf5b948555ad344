#pragma once

#include <cstdint>
#include <string>

#include "combat/AIStateContainer.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

namespace Game {

// Starts a wave of the stage by name and decides where its monsters are born; ends 0.1 s later. A dead fighter
// starts nothing. An enabled wave is not restarted: only its birth place and keep-objects flag change.
class WaveOnFSMAction : public FSMAction {
public:
    enum class BornType : std::int32_t { BornPoint = 0, BesideSelf = 1, BesideTarget = 2, RebornInPlace = 3 };

    std::string WaveName;
    BornType BornPosition = BornType::BornPoint;

    void StartAction(FSMAIControl& inControl) override;

private:
    eng::Routine Process(FSMAIControl& inControl);
};
ENG_ENUM(WaveOnFSMAction::BornType, BornPoint, BesideSelf, BesideTarget, RebornInPlace)
ENG_RECORD_DECLARE_DERIVED(WaveOnFSMAction, FSMAction)

// Stops a wave of the stage by name (its living monsters die) and ends 0.1 s later.
class WaveOffFSMAction : public FSMAction {
public:
    std::string WaveName;

    void StartAction(FSMAIControl& inControl) override;

private:
    eng::Routine Process(FSMAIControl& inControl);
};
ENG_RECORD_DECLARE_DERIVED(WaveOffFSMAction, FSMAction)

// Makes the action types of this file known by name to the AI loader.
void RegisterFSMStageActions();

} // namespace Game
