#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

class AttributeStaticData;

// A level reference row of an item. The table registry names no table for it, so in the running client the table
// stays empty and every lookup answers none; the lookups are kept for the rules that consult them.
class ItemReferenceStaticData {
public:
    std::string ItemID;
    std::string AttributeID;
    int Level = 1;
    int EvolutionCostMoney = 0;
    int MaterialCost = 0;

    static void InitStaticData(std::string_view text, bool force);
    // The first row of the item with that level; null when the item has none.
    static std::shared_ptr<ItemReferenceStaticData> GetStaticData(const std::string& itemId, int level);
    static std::shared_ptr<Game::AttributeStaticData> GetAttributeData(const std::string& itemId, int level);

    // Looked up once and kept.
    std::shared_ptr<Game::AttributeStaticData> AttributeStaticData() const;
    // No row of the same item has a higher level than this row / than `level`.
    bool IsMaxLevel() const { return IsMaxLevel(Level); }
    bool IsMaxLevel(int level) const;

private:
    mutable std::shared_ptr<Game::AttributeStaticData> attribute_;
};
ENG_RECORD_DECLARE(ItemReferenceStaticData)

} // namespace Game
