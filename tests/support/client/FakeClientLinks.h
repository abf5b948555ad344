#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/ClientServices.h"
#include "core/GameControl.h"
#include "core/ui/LoadingPanelLinks.h"
#include "core/ui/LobbyBarView.h"
#include "core/ui/LoginReturn.h"
#include "core/ui/SystemSettingsPage.h"
#include "core/ui/UiText.h"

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

// The language change's way back: the client object the test names; counts the re-entry requests and returns.
class FakeLoginReturn final : public Game::LoginReturn {
public:
    Game::GameControl* client = nullptr;
    int reEnterRequests = 0;
    int backToLogin = 0;
    Game::GameControl* ClientObject() override { return client; }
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

} // namespace gc_test
