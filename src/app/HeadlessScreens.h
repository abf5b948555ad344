#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace eng::ui {
class Button;
}

namespace app {

// A headless run's answers for the screens that wait for a player at the end of a stage: the star, reward and
// story-end screens leave for the lobby, the defeat screen and a won room battle's co-operative result too, the revive
// offer is declined (its box is then answered by --answer), and the level-up notice and the reward popup are closed. A
// tutorial step that waits only for the overlay's own continue control is continued. Each is passed by pressing its own
// button, as a player would, once the button is up and takes presses; a button is pressed again only after
// kRepressFrames frames, so a screen that ignores a press is not pressed every frame. Main thread only.
class HeadlessScreens {
public:
    // Frames before the same button is pressed again.
    static constexpr std::uint64_t kRepressFrames = 60;

    // Called after every frame: presses the button of each screen that is up and ready. Returns how many it pressed.
    int AfterFrame();

    // The screen on top, as a player would see it: the last active child of the last canvas that has one (the
    // top canvases lie over the main one), by its object's name; "none" without any.
    static std::string TopScreen();

    // What has been pressed so far, in order ("<screen>: <button>").
    const std::vector<std::string>& Pressed() const { return pressed_; }

private:
    bool Press(const std::string& screen, const std::string& what, eng::ui::Button* button);

    struct Recent {
        eng::Ref<eng::ui::Button> button;
        std::uint64_t frame = 0;
    };
    std::vector<Recent> recent_;
    std::vector<std::string> pressed_;
};

} // namespace app
