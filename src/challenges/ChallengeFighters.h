#pragma once

#include <string>

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"

namespace Game {

// The character id of a fighter: its character data's, else the one it was spawned with.
inline std::string CharacterIdOf(const CharacterControl& fighter) {
    return fighter.CharacterData ? fighter.CharacterData->StaticID : fighter.CharacterStaticID;
}

} // namespace Game
