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
class EquipsetStaticData;
class LevelEventStaticData;

// The equipment part of an owned item, as the game server keeps it; replaced whole whenever the server sends the
// item again. The client changes one only on a copy, to preview an upgrade. Rows are looked up on every read.
class EquipData {
public:
    std::string ItemID;
    std::string EquipID;
    int Exp = 0;
    int Level = 1;
    // One entry per gem hole, in hole order: the gem's item id, or the empty text for a free hole.
    std::vector<std::string> GemItemIDList;
    // Sub-attribute row id to its drawn factor.
    std::map<std::string, float> SubAttrMap;

    // The rows of EquipID, ItemID, the Equipment row's SetID, and its LevelGroup at Level; null when missing.
    std::shared_ptr<Game::EquipStaticData> EquipStaticData() const;
    std::shared_ptr<Game::EquipClassStaticData> EquipClassStaticData() const;
    std::shared_ptr<Game::EquipsetStaticData> EquipsetStaticData() const;
    std::shared_ptr<Game::EquipLevelGroupStaticData> EquipLevelGroupStaticData() const;

    // Exp plus the CostExp of the group's rows before the row of Level (all of them when no row has it): what the
    // piece has absorbed since level 1.
    int TotalExp() const;
    // The main attributes: the Equipment row's base attributes at its AttributeRate, plus its LevelAttribute row
    // at the reference rate of LevelRefrenceID at Level (when both rows exist). An empty row without an Equipment
    // row.
    std::shared_ptr<Game::AttributeStaticData> AttributeStaticData() const;
    // Each known sub-attribute's attribute row at its factor, in map order; unknown ids are skipped.
    std::shared_ptr<Game::AttributeStaticData> SubAttributeStaticData() const;
    bool HasAnyGem() const;
    // The kinds of the free holes, in hole order (a hole past the end of GemItemIDList is free).
    std::vector<int> EmptyHoles() const;

    // Feeds experience: adds it to Exp, then climbs the group's levels while Exp pays for the next one, up to the
    // cap (the group's last level, or the account level row's limit when that is lower; no row: the group's own).
    // Reaching the cap drops the rest of the experience; a piece already at the cap keeps what it is given.
    void ProcessAddExp(int exp, const LevelEventStaticData* accountLevel);
};
ENG_RECORD_DECLARE(EquipData)

} // namespace Game
