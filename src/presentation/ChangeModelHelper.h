#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace Game {

class CharacterControl;
class CharacterStaticData;

// Swaps a fighter's model for a model of another character (a status's model change, and the change back).
// So far: the new model from the character row's template at the old one's place, named as it was, the row
// recorded on its status component, initialised with the old battle data and camp without resetting HP, the
// registry entry, the controlled-fighter slot and the rider moved over, the old model destroyed. The HP bar,
// the camera, the flash and the shadows land with battle presentation.
class ChangeModelHelper {
public:
    // The model change as a routine (started on the battle stage's object). Nothing for a fighter or a row that
    // is gone, or a template that is missing (logged).
    static eng::Routine ChangeModel(eng::Ref<CharacterControl> inCharacterControl,
                                    std::shared_ptr<CharacterStaticData> inStaticData);
};

} // namespace Game
