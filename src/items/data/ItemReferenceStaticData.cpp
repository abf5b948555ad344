/*
 * Answers level questions about items from rows grouped by item id. InitStaticData fills the one
 * shared group table, the static lookups search it, and a row found there fetches its attribute
 * row on demand. Until the table is filled, lookups give null and every level counts as the
 * maximum.
 */
#include "items/data/ItemReferenceStaticData.h"

#include <unordered_map>
#include <vector>

#include "character/data/AttributeStaticData.h"
#include "content/RowGroups.h"

namespace Game {

ENG_RECORD_DEFINE(ItemReferenceStaticData, ENG_FIELD(ItemID), ENG_FIELD(AttributeID), ENG_FIELD(Level),
                  ENG_FIELD(EvolutionCostMoney), ENG_FIELD(MaterialCost))

namespace {
RowGroups<ItemReferenceStaticData>& ReferenceGroups() {
    static RowGroups<ItemReferenceStaticData> rows;
    return rows;
}
} // namespace

void ItemReferenceStaticData::InitStaticData(std::string_view text, bool force) {
    // A filled table is kept unless force is set; an empty one is filled either way.
    if (!ReferenceGroups().Empty() && !force) return;
    ReferenceGroups().Fill(text, [](const ItemReferenceStaticData& row) { return row.ItemID; });
}

std::shared_ptr<ItemReferenceStaticData> ItemReferenceStaticData::GetStaticData(const std::string& itemId, int level) {
    return ReferenceGroups().FindFirst(itemId,
                                       [level](const ItemReferenceStaticData& row) { return row.Level == level; });
}

std::shared_ptr<AttributeStaticData> ItemReferenceStaticData::GetAttributeData(const std::string& itemId, int level) {
    const auto row = GetStaticData(itemId, level);
    return row ? row->AttributeStaticData() : nullptr;
}

std::shared_ptr<AttributeStaticData> ItemReferenceStaticData::AttributeStaticData() const {
    // Only a found row is kept: after a null answer the next call looks again.
    if (!attribute_) {
        attribute_ = Game::AttributeStaticData::GetStaticData(AttributeID);
    }
    return attribute_;
}

bool ItemReferenceStaticData::IsMaxLevel(int level) const {
    const auto* group = ReferenceGroups().Find(ItemID);
    if (!group) {
        return true;
    }
    // With rows at levels 1, 2 and 3, level 2 gives false because of the 3, and level 3 gives
    // true.
    for (const auto& row : *group) {
        if (row->Level > level) {
            return false;
        }
    }
    return true;
}

} // namespace Game
