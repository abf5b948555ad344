#pragma once

#include <string_view>

namespace eng {
class GameObject;
}

namespace Game {

// The lobby's top bar as the toasts see it: a toast may rise over it rather than over the canvas. A client
// service (ClientServices); the lobby installs its bar. Main thread only.
class LobbyBarView {
public:
    static constexpr std::string_view ServiceName = "LobbyBarView";
    class Default;

    virtual ~LobbyBarView() = default;
    // The bar's object; null while no lobby bar is up.
    virtual eng::GameObject* Bar() const = 0;
};

// No lobby: no bar.
class LobbyBarView::Default final : public LobbyBarView {
public:
    eng::GameObject* Bar() const override { return nullptr; }
};

// A panel that the lobby bar, when it closes its pop-ups before another screen opens, takes off the top of its
// history (the role screen's attribute sheet): a marker that the panel derives from, so that the bar needs not know
// its type.
class LobbyBarPopup {
public:
    virtual ~LobbyBarPopup() = default;
};

} // namespace Game
