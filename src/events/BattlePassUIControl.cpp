#include "events/BattlePassUIControl.h"

#include "lobby/LobbyToolBar.h"

namespace Game {

void BattlePassUIControl::ShowPanel(std::function<void()> inCallback, std::function<void()> /*inCloseCallback*/) {
    auto done = [inCallback] {
        if (inCallback) inCallback();
    };
    Open(
        PanelCanvas::Main,
        [done](BattlePassUIControl& panel) {
            if (LobbyToolBar* bar = LobbyToolBar::Instance()) bar->ShowPanel(&panel, true);
            done();
        },
        done);
}

} // namespace Game
