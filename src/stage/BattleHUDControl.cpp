/*
 * Reports false without a button or under an inactive parent object.
 */
#include "stage/BattleHUDControl.h"

namespace Game {

bool BattleHUDControl::IsPauseButtonShown() const {
    eng::GameObject* button = PauseButton.Get();
    return button && button->activeInHierarchy();
}

} // namespace Game
