#pragma once

namespace Game {

// The battle camera's post-processing switches, kept as state. So far only bloom: whether it is on (with the
// colour grading that goes with it), its threshold and its intensity.
class PostProcessingControl {
public:
    void SetBloom(bool inEnable, float inThreshold, float inValue);

    bool BloomEnabled = false;
    float BloomThreshold = 0;
    float BloomIntensity = 0;
};

} // namespace Game
