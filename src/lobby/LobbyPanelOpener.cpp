#include "lobby/LobbyPanelOpener.h"

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "lobby/LobbyToolBarTitleControl.h"

namespace Game {

void LobbyPanelOpener::Push(eng::Component& panel, bool hidePrevious) {
    if (LobbyToolBar* bar = LobbyToolBar::Instance()) bar->ShowPanel(&panel, hidePrevious);
    if (auto* title = panel.gameObject().GetComponent<LobbyToolBarTitleControl>()) title->OnShow();
}

void LobbyPanelOpener::Record(LobbyToolBar::ReopenAction action) {
    LobbyToolBar::SaveLoadActions().emplace_back([action = std::move(action)](std::function<void()> finish) {
        auto done = Once(std::move(finish));
        if (action)
            action(done);
        else
            done();
    });
}

std::function<void()> LobbyPanelOpener::Once(std::function<void()> callback) {
    auto pending = std::make_shared<std::function<void()>>(std::move(callback));
    return [pending] {
        if (!*pending) return;
        auto run = std::move(*pending);
        *pending = nullptr;
        run();
    };
}

} // namespace Game
