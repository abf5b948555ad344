#pragma once

namespace Game {

// One connecting-overlay flag held by a lobby viewer's load: shown at most once and, once shown, hidden exactly
// once, so that a load never takes down a hold of the same flag that another load keeps.
class LobbyViewerOverlay {
public:
    explicit LobbyViewerOverlay(const char* inFlag) : flag_(inFlag) {}
    void Show();
    void Hide();
    bool IsShown() const { return shown_; }

private:
    const char* flag_;
    bool shown_ = false;
};

} // namespace Game
