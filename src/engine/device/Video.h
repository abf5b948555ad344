#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"

namespace eng::device {

// How a full-screen movie may be interrupted.
enum class VideoControls { Full, Minimal, CancelOnTouch, None };

// Movie playback, one movie at a time: prepare a file or address, play it, skip it. Called on the main thread;
// the finished callback runs on the main thread too. Update is driven once per frame by DeviceSystem.
class Video {
public:
    using Finished = std::function<void()>;

    virtual ~Video() = default;

    // Starts preparing a new source; a movie playing is stopped without its finished callback.
    virtual void Prepare(const std::string& source) = 0;
    virtual bool IsPrepared() const = 0;
    virtual const std::string& source() const = 0;
    // Seconds; 0 until prepared.
    virtual double Length() const = 0;
    // Seconds played.
    virtual double Position() const = 0;
    // Plays the prepared movie (or the one being prepared, once it is ready). onFinished runs once, when the
    // movie ends or is skipped. Without a source it is logged and onFinished runs on the next update.
    virtual void Play(Finished onFinished) = 0;
    virtual bool IsPlaying() const = 0;
    // Ends the movie now; its finished callback runs.
    virtual void Skip() = 0;
    virtual void Update(double deltaSeconds) = 0;

    // The platform's full-screen player: prepare and play in one go.
    void PlayFullScreen(const std::string& source, Color background, VideoControls controls, Finished onFinished);
};

} // namespace eng::device
