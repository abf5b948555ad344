#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ClientServices.h"
#include "core/InitLoadListener.h"
#include "core/model/GameControl.h"
#include "core/ui/BackgroundMusic.h"
#include "core/ui/FirstSeenScreen.h"
#include "core/ui/LoadingPanelLinks.h"
#include "core/ui/LobbyBarView.h"
#include "core/ui/LoginReturn.h"
#include "core/ui/SystemSettingsPage.h"
#include "core/ui/UiText.h"
#include "net/http/NetworkAccountLinks.h"
#include "progression/LobbyReturn.h"

namespace gc_test {

// The scene load the loading panel follows, at the value the test sets.
class FakeSceneLoad final : public Game::SceneLoadView {
public:
    float progress = 0.0f;
    float Progress() const override { return progress; }
};

// The lobby's top bar: the object the test names, or none.
class FakeLobbyBar final : public Game::LobbyBarView {
public:
    eng::GameObject* bar = nullptr;
    eng::GameObject* Bar() const override { return bar; }
};

// Counts how often the system settings page was asked for.
class FakeSystemSettingsPage final : public Game::SystemSettingsPage {
public:
    int opened = 0;
    void Open() override { ++opened; }
};

// The language change's way back: counts the re-entry requests and returns.
class FakeLoginReturn final : public Game::LoginReturn {
public:
    int reEnterRequests = 0;
    int backToLogin = 0;
    void SetLoginReEnter() override { ++reEnterRequests; }
    void BackToLogin() override { ++backToLogin; }
};

// The toolkit's texts from the test's lookup (a key as itself without one) and its language (2 without one).
class FakeUiTexts final : public Game::UiTextSource {
public:
    std::function<std::string(std::string_view)> lookup;
    std::function<int()> language;
    std::string Text(std::string_view key) const override { return lookup ? lookup(key) : std::string(key); }
    int Language() const override { return language ? language() : 2; }
};

// Installs the lookup as the toolkit's texts on the current client services.
inline std::shared_ptr<FakeUiTexts> UseUiTexts(std::function<std::string(std::string_view)> lookup) {
    auto texts = std::make_shared<FakeUiTexts>();
    texts->lookup = std::move(lookup);
    Game::ClientServices::Current().Set<Game::UiTextSource>(texts);
    return texts;
}

// Runs the test's function on every start-up progress value.
class FakeInitLoadListener final : public Game::InitLoadListener {
public:
    std::function<void(float)> onProgress;
    void OnInitLoadProgress(float value) override {
        if (onProgress) onProgress(value);
    }
};

// Records the music asked for and counts the stops.
class FakeBackgroundMusic final : public Game::BackgroundMusic {
public:
    std::string playing;
    int stops = 0;
    void Play(const std::string& name) override { playing = name; }
    void Stop() override { ++stops; }
};

// Installs a FakeBackgroundMusic on the current client services.
inline std::shared_ptr<FakeBackgroundMusic> UseFakeMusic() {
    auto music = std::make_shared<FakeBackgroundMusic>();
    Game::ClientServices::Current().Set<Game::BackgroundMusic>(music);
    return music;
}

// The first-seen screen height the test sets.
class FakeFirstSeenScreen final : public Game::FirstSeenScreen {
public:
    int height = 0;
    int Height() const override { return height; }
};

// Counts the returns to the lobby.
class FakeLobbyReturn final : public Game::LobbyReturn {
public:
    int backLobby = 0;
    void BackLobby() override { ++backLobby; }
};

// The request layer's account side: named or not as the test sets; records the removal panels asked for.
class FakeNetworkAccount final : public Game::NetworkAccountLinks {
public:
    bool named = false;
    std::vector<std::string> removalPanels;
    bool HasNamedAccount() const override { return named; }
    void ShowRemoveAccountPanel(const std::string& accountId) override { removalPanels.push_back(accountId); }
};

// Runs the test's function on a "SessionError" reply.
class FakeSessionErrorHandler final : public Game::SessionErrorHandler {
public:
    std::function<void()> onSessionError;
    void OnSessionError() override {
        if (onSessionError) onSessionError();
    }
};

// Installs `handler` as the current client services' SessionErrorHandler.
inline void UseSessionErrorHandler(std::function<void()> handler) {
    auto fake = std::make_shared<FakeSessionErrorHandler>();
    fake->onSessionError = std::move(handler);
    Game::ClientServices::Current().Set<Game::SessionErrorHandler>(fake);
}

} // namespace gc_test
