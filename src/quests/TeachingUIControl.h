#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// The battle tutorial overlay: one at a time (Instance), hidden and shown around wave dialogs, told when a wave
// starts and ends. So far its instance and the two hooks, which do nothing.
class TeachingUIControl : public eng::Component {
public:
    static constexpr const char* Name = "UI/Teahcing/TeachingUIControl";

    // The overlay of the running scene, or null.
    static TeachingUIControl* Instance();

    void OnWaveStart(const std::string& /*inWaveName*/) {}
    void OnWaveEnd(const std::string& /*inWaveName*/) {}

    std::string_view TypeName() const override { return "TeachingUIControl"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;
};
ENG_REGISTER_COMPONENT(TeachingUIControl)

} // namespace Game
