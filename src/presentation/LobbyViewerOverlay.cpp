/*
 * Pairs each Show on the connection overlay with one Hide by tracking this holder's own state.
 */
#include "presentation/LobbyViewerOverlay.h"

#include "core/ui/ConnectionUI.h"

namespace Game {

void LobbyViewerOverlay::Show() {
    if (shown_) return;
    ConnectionUI::Show(flag_);
    shown_ = true;
}

void LobbyViewerOverlay::Hide() {
    if (!shown_) return;
    ConnectionUI::Hide(flag_);
    shown_ = false;
}

} // namespace Game
