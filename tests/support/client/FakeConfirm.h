#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/ClientServices.h"
#include "core/ui/HeadlessConfirm.h"
#include "core/ui/MessageBoxControl.h"

namespace gc_test {

// Headless answers the test sets per panel name; the panels it does not name wait for a player.
class FakeConfirm final : public Game::HeadlessConfirm {
public:
    std::map<std::string, std::string, std::less<>> answers;

    std::optional<std::string> Confirm(std::string_view panelName) const override {
        auto it = answers.find(panelName);
        if (it == answers.end()) return std::nullopt;
        return it->second;
    }
};

// Sets (or with none, clears) the answer a panel gets on the current client services, installing a FakeConfirm
// there first if none is.
inline void Answer(std::string_view panelName, std::optional<std::string> answer) {
    auto& services = Game::ClientServices::Current();
    auto* fake = dynamic_cast<FakeConfirm*>(services.Find<Game::HeadlessConfirm>());
    if (!fake) {
        auto made = std::make_shared<FakeConfirm>();
        fake = made.get();
        services.Set<Game::HeadlessConfirm>(std::move(made));
    }
    if (answer)
        fake->answers[std::string(panelName)] = std::move(*answer);
    else
        fake->answers.erase(std::string(panelName));
}

// How message boxes are answered: Yes or No, or None (they wait for a player).
inline void AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode mode) {
    using Mode = Game::MessageBoxControl::AutoAnswerMode;
    Answer(Game::MessageBoxControl::PanelName,
           mode == Mode::None ? std::nullopt : std::optional<std::string>(mode == Mode::Yes ? "yes" : "no"));
}

} // namespace gc_test
