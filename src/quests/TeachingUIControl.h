#pragma once

#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

// The battle tutorial overlay: one at a time (Instance), hidden and shown around wave dialogs, told when a wave
// starts and ends and when a skill is used. So far its instance, the skill tip the stage set-up hides on the first
// scene, and the three hooks, which do nothing.
class TeachingUIControl : public Panel<TeachingUIControl> {
public:
    static constexpr const char* Name = "UI/Teahcing/TeachingUIControl";

    // The overlay of the running scene, or null.
    static TeachingUIControl* Instance();

    eng::Ref<eng::GameObject> SkillTipObject;

    void OnWaveStart(const std::string& /*inWaveName*/) {}
    void OnWaveEnd(const std::string& /*inWaveName*/) {}
    // A skill the controlled fighter used, by its id.
    void OnSkillUse(const std::string& /*inSkillID*/) {}

    void OnDestroy() override;

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(TeachingUIControl)
ENG_REGISTER_COMPONENT(TeachingUIControl)

} // namespace Game
