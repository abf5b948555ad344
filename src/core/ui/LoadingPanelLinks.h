#pragma once

#include <string>
#include <string_view>

namespace Game {

// The scene load that the loading panel's bar follows, 0 to 1. A client service (ClientServices); progression
// installs the stage's scene load. Main thread only.
class SceneLoadView {
public:
    static constexpr std::string_view ServiceName = "SceneLoadView";
    class Default;

    virtual ~SceneLoadView() = default;
    virtual float Progress() const = 0;
};

// No scene load to follow: the bar stays at the start of the scene part.
class SceneLoadView::Default final : public SceneLoadView {
public:
    float Progress() const override { return 0.0f; }
};

// What the loading panel holds while it shows: game time, and the player's render settings once a picture is up.
// A client service; core installs the client object's pause and render settings. Main thread only.
class LoadingGameHold {
public:
    static constexpr std::string_view ServiceName = "LoadingGameHold";
    class Default;

    virtual ~LoadingGameHold() = default;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void ApplyRenderSettings() = 0;
};

// No client object: game time stops and runs through the time scale; render settings stay as they are.
class LoadingGameHold::Default final : public LoadingGameHold {
public:
    void Pause() override;
    void Resume() override;
    void ApplyRenderSettings() override {}
};

// The loading pictures the account's feature switches allow (the loading-picture table). A client service; core
// installs the table's. Main thread only.
class LoadingPictures {
public:
    static constexpr std::string_view ServiceName = "LoadingPictures";
    class Default;

    virtual ~LoadingPictures() = default;
    // A picture's template path drawn among those the switch text allows; empty when none is allowed.
    virtual std::string RandomPath(std::string_view switchText) = 0;
};

// No picture table: no picture.
class LoadingPictures::Default final : public LoadingPictures {
public:
    std::string RandomPath(std::string_view) override { return {}; }
};

} // namespace Game
