#include "presentation/PostProcessingControl.h"

namespace Game {

void PostProcessingControl::SetBloom(bool inEnable, float inThreshold, float inValue) {
    BloomEnabled = inEnable;
    BloomThreshold = inThreshold;
    BloomIntensity = inValue;
}

} // namespace Game
