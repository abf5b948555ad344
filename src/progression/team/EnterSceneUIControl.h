#pragma once

namespace Game {

// The stage entry screen shared by every mode (team selection). So far the stored-settings key of its
// continuous-fight switch, which the countdown after a stage clears.
class EnterSceneUIControl {
public:
    static constexpr const char* ContinuousFightKey = "ContinuousFightToggle";
};

} // namespace Game
