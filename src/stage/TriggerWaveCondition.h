#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Game {

class WaveControl;

// The condition trigger areas, transfer points and doors share over the waves of their TriggerWaveList: true
// when every listed wave that still exists is over. With `isCheckWaveStarted` a wave is over once it has finished
// and stopped running, so a listed wave that never started blocks for good; without it, a wave that is not running
// counts as over. A running wave blocks in both modes; an empty list always holds.
bool AreTriggerWavesOver(const std::vector<eng::Ref<WaveControl>>& waves, bool isCheckWaveStarted);

} // namespace Game
