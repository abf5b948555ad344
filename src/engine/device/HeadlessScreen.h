#pragma once

#include "engine/device/Screen.h"

namespace eng::device {

// The screen of a headless run: nothing is drawn, so a capture is a black image of the screen's size.
// Deterministic, so tests use it as it is.
class HeadlessScreen final : public Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    explicit HeadlessScreen(int width = kDefaultWidth, int height = kDefaultHeight) : Screen(width, height) {}
    Image Capture() override;
};

} // namespace eng::device
