#pragma once

#include "core/model/GameControl.h"

namespace Game {

// The running game's gift store, or null before the game control exists.
inline CustomStoreManager* HeldCustomStoreManager() {
    GameControl* control = GameControl::Existing();
    return control ? control->CustomStoreManager() : nullptr;
}

} // namespace Game
