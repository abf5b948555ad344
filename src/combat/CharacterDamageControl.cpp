#include "combat/CharacterDamageControl.h"

namespace Game {

void CharacterDamageControl::Init() {
    StopAllCoroutines();
    PauseAnimationOverTime = -1;
}

} // namespace Game
