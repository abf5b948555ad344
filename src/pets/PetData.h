#pragma once

#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

class PetClassRefrenceStaticData;
class PetStaticData;

// The pet part of an owned item, as the game server keeps it.
class PetData {
public:
    std::string PetID;
    int Class = 0;
    int FeelLevel = 0;
    int Feeling = 0;
    bool Awakened = false;

    std::shared_ptr<Game::PetClassRefrenceStaticData> PetClassRefrenceStaticData() const;
    std::shared_ptr<Game::PetStaticData> PetStaticData() const;
};
ENG_RECORD_DECLARE(PetData)

} // namespace Game
