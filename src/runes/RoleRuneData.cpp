/*
 * Tallies rune items per set id, reaching each id through the item's rune part and that rune's
 * static row.
 */
#include "runes/RoleRuneData.h"

#include "items/ItemData.h"
#include "runes/RuneData.h"
#include "runes/RuneStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(RoleRuneData)

std::map<std::string, int> RoleRuneData::GetSetCount(const std::vector<std::shared_ptr<ItemData>>& runeItems) {
    std::map<std::string, int> counts;
    for (const auto& item : runeItems) {
        if (!item || !item->RuneData) {
            continue;
        }
        const auto row = item->RuneData->RuneStaticData();
        // A rune whose row names no set is left out, so no empty key appears.
        if (row && !row->SetID.empty()) {
            ++counts[row->SetID];
        }
    }
    return counts;
}

} // namespace Game
