#pragma once

#include <cstdint>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/math/Color.h"

namespace Game {

// The fight-value popup: shows the change (a rise or drop text with the difference, coloured), then counts the
// shown value from the old fight value to the new one on the fixed-rate update, holds it, plays its "Out" clip
// and destroys itself. It goes under the main canvas; its timing runs on the toolkit's persistent routine host.
class FightValueUpMessageUI final : public Panel<FightValueUpMessageUI> {
public:
    static constexpr const char* Name = "UI/MessageBox/LevelUpMessage";

    eng::Ref<eng::ui::Text> Number;
    eng::Ref<eng::ui::Text> AddNumber;
    // The counting time, in seconds.
    float 演出時間 = 1.0f;
    // How long the final value stays before the exit clip, in seconds.
    float 演出完後的停留時間 = 1.5f;
    // Entry 0 colours a rise, entry 1 a drop.
    std::vector<eng::Color> CustomColor;

    void OnAwake() override;

    // Shows the popup for a change from inBaseNumber to inTargetNumber after inDelayTime seconds of game time.
    static void Show(std::int64_t inBaseNumber, std::int64_t inTargetNumber, float inDelayTime = 0.0f);
    // Destroys the popup at the end of the frame.
    void OnClose();

    // The size of one counting step: the difference spread over the counting time at the frame time, at least 1.
    static std::int64_t CountStep(std::int64_t difference, float countSeconds, float frameSeconds);
};
ENG_RECORD_DECLARE(FightValueUpMessageUI)
ENG_REGISTER_COMPONENT(FightValueUpMessageUI)

} // namespace Game
