#pragma once

#include <string>

#include "engine/device/Image.h"

namespace eng::device {

enum class SleepTimeout { Never, System };

// The screen: its size, the full-screen resolution, the multisample count and the sleep time-out are state
// kept here; reading back what is drawn is the implementation's. Called on the main thread.
class Screen {
public:
    Screen(int width, int height) : width_(width), height_(height) {}
    virtual ~Screen() = default;

    int width() const { return width_; }
    int height() const { return height_; }
    bool fullScreen() const { return fullScreen_; }
    // Sizes must be positive (and at most Image::kMaxSide); anything else is logged and changes nothing.
    bool SetResolution(int width, int height, bool fullScreen);

    int multisampleCount() const { return multisampleCount_; }
    // 0, 2, 4 or 8; any other count is logged and changes nothing.
    bool SetMultisampleCount(int count);

    SleepTimeout sleepTimeout() const { return sleepTimeout_; }
    void SetSleepTimeout(SleepTimeout timeout);

    // What is on the screen now, as an image of the screen's size.
    virtual Image Capture() = 0;
    // Capture() written as a JPEG file (folders created); logged and false when it cannot be written.
    bool CaptureToJpeg(const std::string& path, int quality = 50);

private:
    int width_;
    int height_;
    bool fullScreen_ = true;
    bool resolutionLogged_ = false; // the resolution has been set (and logged) once
    int multisampleCount_ = 0;
    SleepTimeout sleepTimeout_ = SleepTimeout::System;
};

} // namespace eng::device
