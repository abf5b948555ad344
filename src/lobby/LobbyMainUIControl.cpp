/*
 * Holds the one reference through which other code reaches the main screen, set in Awake and
 * released in OnDestroy.
 */
#include "lobby/LobbyMainUIControl.h"

#include "engine/core/Ref.h"

namespace Game {

namespace {
eng::Ref<LobbyMainUIControl>& Current() {
    static eng::Ref<LobbyMainUIControl> current;
    return current;
}
} // namespace

LobbyMainUIControl* LobbyMainUIControl::Instance() {
    return Current().Get();
}

void LobbyMainUIControl::Awake() {
    Current().Reset(this);
}

void LobbyMainUIControl::OnDestroy() {
    // A later screen may have taken the reference; it must survive this one's end.
    if (Current().Get() == this) Current().Reset(nullptr);
}

} // namespace Game
