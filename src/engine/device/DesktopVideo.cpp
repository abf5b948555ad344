/*
 * Simulates a movie as a small state machine driven by Update: preparing, ready, playing,
 * finished. Prepare resets it, and Play may come before or after the movie is ready because
 * wantsPlay_ remembers the request. Natural end, skip and failure all go through Finish, which
 * runs the callback.
 */
#include "engine/device/DesktopVideo.h"

#include <utility>

#include "engine/base/Log.h"

namespace eng::device {

void DesktopVideo::Prepare(const std::string& source) {
    source_ = source;
    prepared_ = false;
    playing_ = false;
    wantsPlay_ = false;
    failed_ = source.empty();
    preparing_ = 0;
    position_ = 0;
    // A callback still waiting from an earlier movie is dropped without being run.
    onFinished_ = nullptr;
    if (failed_) {
        log::Error("Video prepare failed: no source");
    } else {
        log::Info("Video prepare {} (length {} s)", source, length_);
    }
}

void DesktopVideo::Play(Finished onFinished) {
    onFinished_ = std::move(onFinished);
    wantsPlay_ = true;
    position_ = 0;
    if (source_.empty()) {
        log::Error("Video play without a source");
        failed_ = true;
    }
    if (prepared_) {
        playing_ = true;
        ++playCount_;
    }
}

void DesktopVideo::Skip() {
    // Tests the request rather than playing_, so a movie still preparing can be skipped too.
    if (!wantsPlay_) return;
    log::Info("Video {} skipped at {} s", source_, position_);
    Finish();
}

void DesktopVideo::Update(double deltaSeconds) {
    if (deltaSeconds < 0) deltaSeconds = 0;
    if (failed_) {
        // A movie that cannot play still closes, so nothing waits for it for ever.
        if (wantsPlay_) Finish();
        return;
    }
    if (source_.empty()) return;
    if (!prepared_) {
        preparing_ += deltaSeconds;
        if (preparing_ < prepareTime_) return;
        prepared_ = true;
        if (wantsPlay_) {
            playing_ = true;
            ++playCount_;
        }
        // Playback starts on the update after the one that made it ready.
        return;
    }
    if (!playing_) return;
    position_ += deltaSeconds;
    if (position_ >= length_) {
        // The overshoot is cut off: at length 2, a step from 1.5 to 2.5 ends at 2.
        position_ = length_;
        Finish();
    }
}

void DesktopVideo::Finish() {
    playing_ = false;
    wantsPlay_ = false;
    // Moved out and cleared before the call, so that a callback which starts another movie does
    // not have its new callback wiped.
    Finished done = std::move(onFinished_);
    onFinished_ = nullptr;
    if (done) done();
}

} // namespace eng::device
