/*
 * Opens panels through the top bar and records how to reopen them. Each recorded action is wrapped
 * so that its finish callback runs at most once, which the replay in LobbyToolBar waits on.
 */
#include "lobby/LobbyPanelOpener.h"

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "lobby/LobbyToolBarTitleControl.h"

namespace Game {

void LobbyPanelOpener::Push(eng::Component& panel, bool hidePrevious) {
    // Without a bar the panel joins no history, but its title component is still told.
    if (LobbyToolBar* bar = LobbyToolBar::Instance()) bar->ShowPanel(&panel, hidePrevious);
    if (auto* title = panel.gameObject().GetComponent<LobbyToolBarTitleControl>()) title->OnShow();
}

namespace {

// The callback, run at most once (later calls do nothing).
std::function<void()> Once(std::function<void()> callback) {
    auto pending = std::make_shared<std::function<void()>>(std::move(callback));
    return [pending] {
        if (!*pending) return;
        // Emptied before the run, so a callback that calls itself again finds nothing to do.
        auto run = std::move(*pending);
        *pending = nullptr;
        run();
    };
}

} // namespace

void LobbyPanelOpener::Record(LobbyToolBar::ReopenAction action) {
    LobbyToolBar::SaveLoadActions().emplace_back(FinishingOnce(std::move(action)));
}

LobbyToolBar::ReopenAction LobbyPanelOpener::FinishingOnce(LobbyToolBar::ReopenAction action) {
    return [action = std::move(action)](std::function<void()> finish) {
        auto done = Once(std::move(finish));
        // An empty action finishes at once, or a replay would wait for it forever.
        if (action)
            action(done);
        else
            done();
    };
}

} // namespace Game
