/*
 * Keeps the screen's settings and writes captures to disk. The setters for resolution and
 * multisample count check their input before touching a member, so a refused call leaves the
 * earlier values whole.
 */
#include "engine/device/Screen.h"

#include "engine/base/Log.h"

namespace eng::device {

bool Screen::SetResolution(int width, int height, bool fullScreen) {
    // The upper bound is inclusive: a side of 16384 passes, 16385 is refused.
    if (width <= 0 || height <= 0 || width > Image::kMaxSide || height > Image::kMaxSide) {
        log::Error("Screen resolution {}x{} refused", width, height);
        return false;
    }
    // Start-up code sets the resolution again and again (each scene's settings, the quality steps): only a change
    // is worth a line.
    const bool changed = !resolutionLogged_ || width != width_ || height != height_ || fullScreen != fullScreen_;
    // Stored only after the comparison above, which needs the old values. On a screen built as
    // 1280x720, a first call with 1280, 720, true is still logged because resolutionLogged_ is
    // false; repeating it is silent.
    width_ = width;
    height_ = height;
    fullScreen_ = fullScreen;
    if (changed) log::Info("Screen resolution {}x{}{}", width, height, fullScreen ? " full screen" : "");
    resolutionLogged_ = true;
    return true;
}

bool Screen::SetMultisampleCount(int count) {
    if (count != 0 && count != 2 && count != 4 && count != 8) {
        log::Error("Multisample count {} refused: 0, 2, 4 or 8", count);
        return false;
    }
    multisampleCount_ = count;
    return true;
}

void Screen::SetSleepTimeout(SleepTimeout timeout) {
    sleepTimeout_ = timeout;
    log::Info("Screen sleep time-out: {}", timeout == SleepTimeout::Never ? "never" : "system");
}

bool Screen::CaptureToJpeg(const std::string& path, int quality) {
    const Image image = Capture();
    if (!image.SaveJpeg(path, quality)) {
        log::Error("Screenshot could not be written to {}", path);
        return false;
    }
    log::Info("Screenshot {}x{} written to {}", image.width(), image.height(), path);
    return true;
}

} // namespace eng::device
