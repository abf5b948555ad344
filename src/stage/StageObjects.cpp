// The field descriptions of the level design's doors, trigger areas and transfer points, and the condition they
// share: their wave lists refer to the wave component, which is complete here.
#include "engine/anim/Animator.h"
#include "engine/assets/RefFields.h"
#include "stage/DoorControl.h"
#include "stage/TransferPointControl.h"
#include "stage/TriggerEventControl.h"
#include "stage/TriggerWaveCondition.h"
#include "stage/WaveControl.h"

namespace Game {

ENG_RECORD_DEFINE(DoorControl, ENG_FIELD(IsOpen), ENG_FIELD(DoorAnimator), ENG_FIELD(IsCheckWaveStarted),
                  ENG_FIELD(TriggerWaveList))
ENG_RECORD_DEFINE(TriggerEventControl, ENG_FIELD(TriggerCamp), ENG_FIELD(IsMainPlayerCanUse),
                  ENG_FIELD(WaitStartSeconds), ENG_FIELD(MessageID), ENG_FIELD(BeginShowID), ENG_FIELD(DoorList),
                  ENG_FIELD(IgnoreLimit), ENG_FIELD(TriggerList), ENG_FIELD(StartWaveList), ENG_FIELD(ObjectList),
                  ENG_FIELD(AnimatorList), ENG_FIELD(AnimatorTriggerName), ENG_FIELD(DirectionFlag),
                  ENG_FIELD(IsCheckWaveStarted), ENG_FIELD(TriggerWaveList))
ENG_RECORD_DEFINE(TransferPointControl, ENG_FIELD(TargetPosition), ENG_FIELD(FinishShowMsg), ENG_FIELD(StartWaveList),
                  ENG_FIELD(EffectPrefab), ENG_FIELD(IsCheckWaveStarted), ENG_FIELD(TriggerWaveList))

bool AreTriggerWavesOver(const std::vector<eng::Ref<WaveControl>>& waves, bool isCheckWaveStarted) {
    for (const auto& entry : waves) {
        const WaveControl* wave = entry.Get();
        // An unset or unresolved reference is skipped and so never holds the condition back.
        if (!wave) continue;
        // The flag matters for a wave with WaveFinish and WaveEnable both false: it counts as over
        // without the flag, but blocks with it. A wave that is still enabled blocks in both modes.
        const bool over = isCheckWaveStarted ? wave->WaveFinish && !wave->WaveEnable : !wave->WaveEnable;
        if (!over) return false;
    }
    // Reached when no wave blocked, so an empty list, or one of null references only, is met at
    // once.
    return true;
}

// Judged from the waves' present flags on every call; nothing is remembered, so the answer can
// turn false again if a wave is enabled later.
bool DoorControl::CheckCondition() const {
    return AreTriggerWavesOver(TriggerWaveList, IsCheckWaveStarted);
}

bool TriggerEventControl::CheckCondition() const {
    return AreTriggerWavesOver(TriggerWaveList, IsCheckWaveStarted);
}

bool TransferPointControl::CheckCondition() const {
    return AreTriggerWavesOver(TriggerWaveList, IsCheckWaveStarted);
}

} // namespace Game
