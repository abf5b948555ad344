/*
 * Counts runes by set and sums rune attributes for a list of items, using the slot map to split
 * them: GetSetCount takes the items not held in a slot, AttributeData those that are. The
 * constructor creates the slot keys with empty values, so at first the split puts everything on
 * the counting side.
 */
#include "runes/data/RoleRuneData.h"

#include <algorithm>
#include <utility>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "items/data/ItemData.h"
#include "runes/data/RuneBasicStaticData.h"
#include "runes/data/RuneData.h"

namespace Game {

ENG_RECORD_DEFINE(RoleRuneData, ENG_FIELD(RuneDataMap))

RoleRuneData::RoleRuneData() {
    for (int slot = 1; slot <= RuneData::RuneMaxCount; ++slot)
        RuneDataMap[std::to_string(slot)] = "";
}

// The linear search keeps sets in first-met order: runes of sets A, B, A give A 2, B 1.
void RoleRuneData::CountSet(SetCountList& counts, const std::string& setId) {
    auto it = std::find_if(counts.begin(), counts.end(), [&setId](const auto& c) { return c.first == setId; });
    if (it == counts.end())
        counts.emplace_back(setId, 1);
    else
        ++it->second;
}

bool RoleRuneData::IsEquiping(const std::string& uid) const {
    // Without this check an empty UID would match an empty slot and count as equipped.
    if (uid.empty()) return false;
    return std::any_of(RuneDataMap.begin(), RuneDataMap.end(), [&uid](const auto& slot) { return slot.second == uid; });
}

RoleRuneData::SetCountList RoleRuneData::GetSetCount(const std::vector<std::shared_ptr<ItemData>>& items) const {
    SetCountList counts;
    for (const auto& item : items) {
        if (!item || IsEquiping(item->UID()) || !item->RuneData || item->RuneData->IsEmpty()) continue;
        const auto row = item->RuneData->RuneStaticData();
        if (!row) continue;
        CountSet(counts, row->SetID);
    }
    return counts;
}

std::shared_ptr<AttributeStaticData>
RoleRuneData::AttributeData(const std::vector<std::shared_ptr<ItemData>>& items) const {
    // The Game:: prefix picks the type, as the method of the same name hides it here.
    Game::AttributeData sum;
    for (const auto& item : items) {
        if (item && IsEquiping(item->UID()) && item->RuneData && !item->RuneData->IsEmpty())
            sum.CalculateAttr(item->RuneData->AttributeData(), 1.0f);
    }
    return std::move(sum).TakeRow();
}

} // namespace Game
