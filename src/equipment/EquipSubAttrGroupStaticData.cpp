/*
 * Stores the sub-attribute rows by group and rolls random attribute values from them. A roll
 * copies the group's allowed rows into a temporary pool, then draws a row, rolls a value in its
 * range and shrinks the pool until enough are drawn or none are left. The table must be loaded
 * first, and rolling does not change it.
 */
#include "equipment/EquipSubAttrGroupStaticData.h"

#include <unordered_map>
#include <vector>

#include "character/SharedServices.h"
#include "character/TableRowReader.h"

namespace Game {

ENG_RECORD_DEFINE(EquipSubAttrGroupStaticData, ENG_FIELD(GroupID), ENG_FIELD(AttrID), ENG_FIELD(MinValue),
                  ENG_FIELD(MaxValue))

namespace {
std::unordered_map<std::string, std::vector<std::shared_ptr<EquipSubAttrGroupStaticData>>>& Groups() {
    static std::unordered_map<std::string, std::vector<std::shared_ptr<EquipSubAttrGroupStaticData>>> groups;
    return groups;
}
} // namespace

void EquipSubAttrGroupStaticData::InitStaticData(std::string_view text, bool force) {
    auto& groups = Groups();
    if (!groups.empty() && !force) {
        return;
    }
    // Rows are appended to their group below, so a forced reload without this would list each one
    // twice.
    groups.clear();
    for (auto& row : TableRowReader::Read<EquipSubAttrGroupStaticData>(text)) {
        groups[row->GroupID].push_back(std::move(row));
    }
}

std::map<std::string, float> EquipSubAttrGroupStaticData::CreateEquipSubAttrValueDataByGroup(
    const std::string& group, int count, const std::set<std::string>* excluded) {
    std::map<std::string, float> result;
    const auto it = Groups().find(group);
    if (it == Groups().end()) {
        return result;
    }
    std::vector<const EquipSubAttrGroupStaticData*> pool;
    for (const auto& row : it->second) {
        if (excluded == nullptr || excluded->count(row->AttrID) == 0) {
            pool.push_back(row.get());
        }
    }
    // Can end before count is reached: rows for attributes A, A and B with a count of 3 give two
    // entries.
    while (count-- > 0 && !pool.empty()) {
        // The result is used directly as an index, so this relies on RandomInt leaving out its
        // upper bound.
        const int index = SharedServices::RandomInt(0, static_cast<int>(pool.size()));
        // Points at the row in the group table, not at the pool's slot, so it stays valid while
        // the pool is being erased from.
        const auto* row = pool[static_cast<std::size_t>(index)];
        result[row->AttrID] = SharedServices::RandomFloat(row->MinValue, row->MaxValue);
        // Distinct attributes: drop every row of the picked attribute.
        std::erase_if(pool, [row](const EquipSubAttrGroupStaticData* r) { return r->AttrID == row->AttrID; });
    }
    return result;
}

} // namespace Game
