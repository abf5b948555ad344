#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class ItemData;

class AttributeStaticData;
class RuneBasicStaticData;
class RuneLevelGroupStaticData;

// The rune part of an owned item, as the game server keeps it. The server makes and upgrades runes; the client
// reads the record, and previews a level-up on a copy (ProcessAddExp).
class RuneData {
public:
    // Rune slots of a role.
    static constexpr int RuneMaxCount = 6;
    // Every level that is a multiple of this opens a sub-attribute slot.
    static constexpr int OpenSubAttributeLevelStep = 3;

    std::string RuneID;
    int Level = 0;
    std::string MainAttrID;
    std::map<std::string, float> SubAttrMap;
    int Exp = 0;

    bool IsEmpty() const { return RuneID.empty(); }
    // The basic row of RuneID; null when empty or missing.
    std::shared_ptr<RuneBasicStaticData> RuneStaticData() const;
    // The rune's current level row (its level group at Level); null when missing.
    std::shared_ptr<RuneLevelGroupStaticData> RuneNowLevelStaticData() const;
    // Exp plus the CostExp of the group's rows before the row of the current level, walked in table order; Exp
    // alone without a current level row. What the rune gives as upgrade material.
    int TotalExp() const;
    // The rune's attributes as one new row: the main attribute at the rune's level, then each sub-attribute's row
    // at its value. A rune whose MainAttrID does not resolve has no attributes at all.
    // The attributes of a rune item list summed at rate 1 (an item without a rune part is skipped, with a warning).
    static std::shared_ptr<Game::AttributeStaticData>
    AttributeOfRunes(const std::vector<std::shared_ptr<Game::ItemData>>& items);
    std::shared_ptr<Game::AttributeStaticData> AttributeData() const;
    // Adds experience and raises the level by the group's rows while the experience pays for them; every level
    // reached that is a multiple of RuneManager::OpenSubAttributeLevelStep opens a sub-attribute slot. Reaching the
    // group's top level clears Exp; at the top the experience only gathers. The number of slots opened.
    int ProcessAddExp(int exp);
};
ENG_RECORD_DECLARE(RuneData)

} // namespace Game
