#include "lobby/LobbyToolBar.h"

#include "core/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/core/Ref.h"

namespace Game {

namespace {
eng::Ref<LobbyToolBar>& Current() {
    static eng::Ref<LobbyToolBar> instance;
    return instance;
}
} // namespace

LobbyToolBar* LobbyToolBar::Instance() {
    return Current().Get();
}

void LobbyToolBar::Awake() {
    Current().Reset(this);
}

void LobbyToolBar::OnDestroy() {
    if (Current().Get() == this) Current().Reset();
}

void LobbyToolBar::ProcessOnBackEvent() {
    if (MessageBoxControl::IsShow()) {
        MessageBoxControl::DestroyAllBox();
        return;
    }
    if (GameControl* control = GameControl::Existing()) control->ProcessBackQuitGame();
}

} // namespace Game
