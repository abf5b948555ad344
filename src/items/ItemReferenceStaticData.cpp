/*
 * Keeps the item reference rows in one process-wide table, grouped by item id, and answers lookups
 * by id and level from it. InitStaticData has to fill the table first; until then lookups find
 * nothing and IsMaxLevel says true.
 */
#include "items/ItemReferenceStaticData.h"

#include <unordered_map>
#include <vector>

#include "character/AttributeStaticData.h"
#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(ItemReferenceStaticData, ENG_FIELD(ItemID), ENG_FIELD(AttributeID), ENG_FIELD(Level),
                  ENG_FIELD(EvolutionCostMoney), ENG_FIELD(MaterialCost))

namespace {
std::unordered_map<std::string, std::vector<std::shared_ptr<ItemReferenceStaticData>>>& Rows() {
    static std::unordered_map<std::string, std::vector<std::shared_ptr<ItemReferenceStaticData>>> rows;
    return rows;
}
} // namespace

void ItemReferenceStaticData::InitStaticData(std::string_view text, bool force) {
    auto& rows = Rows();
    // A load that produced no rows leaves the table empty, so the next call reads again even
    // without force.
    if (!rows.empty() && !force) {
        return;
    }
    rows.clear();
    for (auto& row : TableRowReader::Read<ItemReferenceStaticData>(text)) {
        rows[row->ItemID].push_back(std::move(row));
    }
}

std::shared_ptr<ItemReferenceStaticData> ItemReferenceStaticData::GetStaticData(const std::string& itemId, int level) {
    const auto it = Rows().find(itemId);
    if (it == Rows().end()) {
        return nullptr;
    }
    for (const auto& row : it->second) {
        // Levels need not be contiguous or sorted; if one appears twice, the row read first wins.
        if (row->Level == level) {
            return row;
        }
    }
    return nullptr;
}

std::shared_ptr<AttributeStaticData> ItemReferenceStaticData::GetAttributeData(const std::string& itemId, int level) {
    const auto row = GetStaticData(itemId, level);
    return row ? row->AttributeStaticData() : nullptr;
}

std::shared_ptr<AttributeStaticData> ItemReferenceStaticData::AttributeStaticData() const {
    // Only a found row is remembered; a null result is looked up again on the next call.
    if (!attribute_) {
        attribute_ = Game::AttributeStaticData::GetStaticData(AttributeID);
    }
    return attribute_;
}

// With rows for levels 1 to 3, level 2 gives false and 3 gives true. An id without rows counts as
// being at its maximum.
bool ItemReferenceStaticData::IsMaxLevel(int level) const {
    const auto it = Rows().find(ItemID);
    if (it == Rows().end()) {
        return true;
    }
    for (const auto& row : it->second) {
        if (row->Level > level) {
            return false;
        }
    }
    return true;
}

} // namespace Game
