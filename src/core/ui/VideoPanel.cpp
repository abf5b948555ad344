/*
 * Plays one movie and reports its end once. WatchVideo copies the template and hands the callback
 * to the panel; OnAwake picks the address and stops the music, Start plays, and Update watches for
 * a touch, the time limit and the end. These endings and the player's own meet in Close, where
 * IsProcessClose lets only the first through.
 */
#include "core/ui/VideoPanel.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "core/ClientServices.h"
#include "core/ui/BackgroundMusic.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/device/Services.h"
#include "engine/device/Video.h"
#include "engine/input/Input.h"

namespace Game {

namespace {

bool PointerHeld() {
    const eng::Input& input = eng::Input::Get();
    return input.GetMouseButton(0) || input.touchCount() > 0;
}

} // namespace

void VideoPanel::WatchVideo(bool inCanCancel, std::function<void()> inCallback) {
    // A shared holder lets the lambda, whose own captures are const, move the function out.
    auto callback = std::make_shared<std::function<void()>>(std::move(inCallback));
    UiAssetLoader::InstantiateAsync(VideoName, [inCanCancel, callback](eng::GameObject* copy) {
        VideoPanel* panel = copy ? copy->GetComponent<VideoPanel>() : nullptr;
        if (!panel) {
            // Without the template nothing plays; the caller still hears that the movie is over.
            eng::log::Error("video panel template {} is missing or has no VideoPanel; the movie is skipped", VideoName);
            if (copy) eng::Engine::Current().Destroy(copy);
            if (*callback) (*callback)();
            return;
        }
        panel->Callback = std::move(*callback);
        panel->CanCancel = inCanCancel;
    });
}

std::string VideoPanel::MovieAddress() {
    std::error_code ec;
    // With the error code, a failed file query reads as "no file" instead of throwing, and the
    // packaged path is used.
    if (std::filesystem::is_regular_file(VideoPath, ec)) return VideoPath;
    return UiAssetLoader::PackagedFilePath(MovieFile);
}

void VideoPanel::OnAwake() {
    auto& services = eng::device::Services::Get();
    services.screen().SetSleepTimeout(eng::device::SleepTimeout::Never);
    address_ = MovieAddress();
    eng::log::Debug("Load Video:{}", address_);
    ClientServices::Current().Get<BackgroundMusic>().Stop(); // the movie plays without the music
}

void VideoPanel::Start() {
    auto& video = eng::device::Services::Get().video();
    video.Prepare(address_);
    // The player's own end (finished, skipped or failed) closes the panel too.
    video.Play(Bind(&VideoPanel::Close));
}

void VideoPanel::Update() {
    if (IsProcessClose) return;
    if (CanCancel && PointerHeld()) {
        Close();
        return;
    }
    auto& video = eng::device::Services::Get().video();
    if (!video.IsPrepared()) {
        // Unscaled time keeps the limit running while game time is paused: at 0.5 s a frame and a
        // limit of 5, the tenth unready frame closes the panel.
        waited_ += eng::Time::unscaledDeltaTime();
        if (waited_ >= PrepareTimeout) {
            eng::log::Error("movie {} was not ready after {} s; it is skipped", address_, PrepareTimeout);
            Close();
        }
        return;
    }
    PlayTime += eng::Time::deltaTime();
    // A prepared movie that reports length 0 closes on its first frame here.
    if (video.Length() <= PlayTime) Close();
}

void VideoPanel::Close() {
    if (IsProcessClose) return;
    // Set before Skip, which can call back into Close.
    IsProcessClose = true;
    auto& video = eng::device::Services::Get().video();
    // Stops the player; its finished callback finds the panel already closing.
    if (video.IsPlaying() || video.source() == address_) video.Skip();
    // Moved to a local first, so the panel no longer holds the function while it runs.
    std::function<void()> done = std::move(Callback);
    Callback = nullptr;
    if (done) done();
    gameObject().SetActive(false);
    eng::Engine::Current().Destroy(&gameObject());
}

ENG_RECORD_DEFINE(VideoPanel, ENG_FIELD(CanCancel), ENG_FIELD(PrepareTimeout))

} // namespace Game
