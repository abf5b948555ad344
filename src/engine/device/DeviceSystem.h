#pragma once

#include "engine/core/EngineSystem.h"

namespace eng::device {

// Once per frame, first thing: runs the completions posted to the main thread (Services::mainThread()) and
// advances the current video by the frame's unscaled delta.
class DeviceSystem final : public EngineSystem {
public:
    int Order() const override { return -1000; }
    void OnFrameBegin() override;
};

} // namespace eng::device
