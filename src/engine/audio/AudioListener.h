#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace eng {

// The ears of the scene (usually on the main camera). The volume and pause are global: they live in the running
// engine's AudioSystem.
class AudioListener : public Component {
public:
    std::string_view TypeName() const override { return "AudioListener"; }
    bool WantsUpdate() const override { return false; }

    static float volume();
    static void SetVolume(float value);
    static bool pause();
    static void SetPause(bool value);
};

} // namespace eng
