#pragma once

#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

class AttributeStaticData;
class PetClassRefrenceStaticData;
class PetLevelRefrenceStaticData;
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
    // The level row of the pet item's level; null when missing.
    std::shared_ptr<Game::PetLevelRefrenceStaticData> PetLevelRefrenceStaticData(int level) const;
    // The pet's fighting attributes: its class row's attribute row scaled by the level row's FightAttributeRate
    // (rate 0 without a level row), as a new row.
    std::shared_ptr<Game::AttributeStaticData> AttributeStaticData(int level) const;
};
ENG_RECORD_DECLARE(PetData)

} // namespace Game
