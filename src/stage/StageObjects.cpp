// The field descriptions of the level design's doors, trigger areas and transfer points: their wave lists refer
// to the wave component, which is complete here.
#include "engine/assets/RefFields.h"
#include "stage/DoorControl.h"
#include "stage/TransferPointControl.h"
#include "stage/TriggerEventControl.h"
#include "stage/WaveControl.h"

namespace Game {

ENG_RECORD_DEFINE(DoorControl, ENG_FIELD(IsOpen), ENG_FIELD(IsCheckWaveStarted), ENG_FIELD(TriggerWaveList))
ENG_RECORD_DEFINE(TriggerEventControl, ENG_FIELD(DirectionFlag), ENG_FIELD(IsCheckWaveStarted),
                  ENG_FIELD(TriggerWaveList))
ENG_RECORD_DEFINE(TransferPointControl, ENG_FIELD(IsCheckWaveStarted), ENG_FIELD(TriggerWaveList))

namespace {
bool AllWavesFinished(const std::vector<eng::Ref<WaveControl>>& waves) {
    for (const auto& wave : waves)
        if (WaveControl* w = wave.Get(); w && !w->WaveFinish) return false;
    return true;
}
} // namespace

void DoorControl::Change(bool IsIgnoreCondition) {
    if (!IsIgnoreCondition && !AllWavesFinished(TriggerWaveList)) return;
    IsOpen = !IsOpen;
}

void TriggerEventControl::TriggerActive() {
    if (AllWavesFinished(TriggerWaveList)) IsActivated = true;
}

void TransferPointControl::Active() {
    if (AllWavesFinished(TriggerWaveList)) IsActivated = true;
}

} // namespace Game
