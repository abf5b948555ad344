#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class AttributeStaticData;
class EquipClassStaticData;
class EquipLevelGroupStaticData;
class EquipStaticData;

// The equipment part of an owned item, as the game server keeps it.
class EquipData {
public:
    std::string ItemID;
    std::string EquipID;
    int Exp = 0;
    int Level = 0;
    // One entry per gem hole; empty text for an empty hole.
    std::vector<std::string> GemItemIDList;
    std::map<std::string, float> SubAttrMap;

    // The equipment row of EquipID, looked up on every use; null when missing.
    std::shared_ptr<Game::EquipStaticData> EquipStaticData() const;
    std::shared_ptr<Game::EquipClassStaticData> EquipClassStaticData() const;
    // The level-group row of the equipment row's LevelGroup at Level; null when missing.
    std::shared_ptr<Game::EquipLevelGroupStaticData> EquipLevelGroupStaticData() const;
    // The experience of every level below Level plus Exp.
    int TotalExp() const;
    // The base attribute row plus the level attribute row scaled by the level row's rate, as one new row.
    std::shared_ptr<Game::AttributeStaticData> AttributeStaticData() const;
};
ENG_RECORD_DECLARE(EquipData)

} // namespace Game
