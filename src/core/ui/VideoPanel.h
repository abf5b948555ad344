#pragma once

#include <functional>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

// The client's one full-screen movie ("Movie.mp4") on the device's video service, with the background music
// stopped and, when allowed, skippable by a touch. Made by WatchVideo from "UI/Movie/InitVideo"; not a registry
// panel and not under a canvas. Its callback runs exactly once: when the movie ends or is skipped, and also
// when the template is missing, the player fails, or the movie is not ready within PrepareTimeout seconds of
// real time, so that no caller waits for ever. A skip touch counts from the first frame, prepared or not.
class VideoPanel final : public Panel<VideoPanel> {
public:
    static constexpr const char* VideoName = "UI/Movie/InitVideo";
    static constexpr const char* VideoPath = "Assets/Resources/UI/Movie/Movie.mp4";
    static constexpr const char* MovieFile = "Movie.mp4";

    // Seconds of game time played so far.
    float PlayTime = 0;
    std::function<void()> Callback;
    bool CanCancel = true;
    bool IsProcessClose = false;
    // Real seconds the movie may take to become ready before the panel gives up.
    float PrepareTimeout = 5;

    // Makes the panel and plays the movie; inCallback runs once when it is over (see the class comment).
    static void WatchVideo(bool inCanCancel, std::function<void()> inCallback);
    // The address played: VideoPath when a file is there, else "Movie.mp4" in the packaged patch folder.
    static std::string MovieAddress();

    bool WantsUpdate() const override { return true; }
    void Start() override;
    void Update() override;

    // Ends the movie: marks the close, runs the callback once and destroys the panel. Later calls do nothing.
    void Close();

protected:
    void OnAwake() override;

private:
    std::string address_;
    float waited_ = 0;
};
ENG_RECORD_DECLARE(VideoPanel)
ENG_REGISTER_COMPONENT(VideoPanel)

} // namespace Game
