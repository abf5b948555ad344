#pragma once

#include <memory>
#include <string>

namespace Game {

class PetData;

// A fighter's battle data. So far only what the client object reads and writes while it builds the player's
// side: the character id, the model name and the pet taken along.
class CharacterData {
public:
    std::string StaticID;
    std::string ModelName;
    std::shared_ptr<PetData> EquipingPet;
};

} // namespace Game
