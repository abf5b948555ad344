/*
 * Filters the held items by type, role and slot, and merges reward lines of the same item. The
 * filters pass over null entries and items without a table row, and return the shared records
 * themselves, so a change made through a result reaches the held item. MergeRewardLines uses only
 * its argument.
 */
#include "items/data/ItemHelper.h"

#include <algorithm>
#include <climits>
#include <cstddef>

#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"

namespace Game {

std::string ItemHelper::RarityBadgePath(int colour) {
    switch (colour) {
    case 1:
        return ItemStaticData::NIconPath;
    case 2:
        return ItemStaticData::RIconPath;
    case 3:
        return ItemStaticData::SRIconPath;
    case 4:
        return ItemStaticData::SSRIconPath;
    default:
        return {};
    }
}

// Every slot starts as null, so a caller can tell an empty slot from one that is not covered, such
// as 9.
std::map<int, std::shared_ptr<ItemData>> ItemHelper::CreateAllEquipPartMap(int /*type*/) {
    std::map<int, std::shared_ptr<ItemData>> parts;
    for (const int part : {1, 2, 3, 4, 5, 6, 7, 8, 20}) {
        parts[part] = nullptr;
    }
    return parts;
}

ItemHelper::ItemList ItemHelper::GetItemsByType(int type) const {
    ItemList result;
    for (const auto& item : items_) {
        const auto row = item ? item->ItemStaticData() : nullptr;
        if (row && row->TYPE == type) {
            result.push_back(item);
        }
    }
    return result;
}

ItemHelper::ItemList ItemHelper::GetEquipItemsByRole(const std::string& roleId, int type) const {
    ItemList result;
    for (const auto& item : items_) {
        const auto row = item ? item->ItemStaticData() : nullptr;
        if (row && item->EquipRoleID == roleId && row->TYPE == type) {
            result.push_back(item);
        }
    }
    return result;
}

std::map<int, std::shared_ptr<ItemData>> ItemHelper::GetRoleEquipPartMap(const std::string& roleId, int type) const {
    auto parts = CreateAllEquipPartMap(type);
    for (const auto& item : items_) {
        const auto row = item ? item->ItemStaticData() : nullptr;
        if (!row || row->TYPE != type || item->EquipRoleID != roleId) {
            continue;
        }
        // Uses find because indexing would add slots the map does not cover. If two items of the
        // role claim one slot, the later one in the list wins.
        const auto it = parts.find(row->EQUIP_PART);
        if (it != parts.end()) {
            it->second = item;
        }
    }
    return parts;
}

ItemHelper::ItemList ItemHelper::MergeRewardLines(const ItemList& items) {
    ItemList merged;
    // Entries already copied, so that a caller's record (perhaps a live inventory entry) is never changed.
    std::vector<bool> copied;
    for (const auto& item : items) {
        if (!item) continue;
        const auto row = item->ItemStaticData();
        // An index equal to the size means no earlier line to merge into. Lines without a row or
        // with a stack limit of 1 keep it and stay separate.
        std::size_t at = merged.size();
        if (row && row->StackLimit() != 1) {
            for (std::size_t i = 0; i < merged.size(); ++i) {
                if (merged[i]->StaticID() == item->StaticID()) {
                    at = i;
                    break;
                }
            }
        }
        if (at == merged.size()) {
            merged.push_back(item);
            copied.push_back(false);
            continue;
        }
        // For counts 3, 4 and 5 of one item, the first line is stored as it is, the second clones
        // it and makes 7, and the third adds to that clone for 12.
        if (!copied[at]) {
            merged[at] = merged[at]->Clone();
            copied[at] = true;
        }
        // Added in 64 bits because two int counts can overflow int; 2147483647 plus 1 stays at
        // 2147483647.
        const long long sum = static_cast<long long>(merged[at]->Count) + item->Count;
        merged[at]->Count = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    }
    return merged;
}

} // namespace Game
