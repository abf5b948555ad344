/*
 * Files the rate rows by ID and finds one by exact level; there is no interpolation and no
 * fallback to a lower level, so a level without a row yields null and the caller has to handle
 * that.
 */
#include "equipment/data/EquipMainAttrRefrenceStaticData.h"

#include "content/RowGroups.h"

namespace Game {

ENG_RECORD_DEFINE(EquipMainAttrRefrenceStaticData, ENG_FIELD(ID), ENG_FIELD(Level), ENG_FIELD(AttributeRate))

namespace {
RowGroups<EquipMainAttrRefrenceStaticData>& Groups() {
    static RowGroups<EquipMainAttrRefrenceStaticData> groups;
    return groups;
}
} // namespace

void EquipMainAttrRefrenceStaticData::InitStaticData(std::string_view text, bool /*IsFouce*/) {
    Groups().Fill(text, [](const EquipMainAttrRefrenceStaticData& row) { return row.ID; });
}

std::shared_ptr<EquipMainAttrRefrenceStaticData> EquipMainAttrRefrenceStaticData::GetStaticData(const std::string& id,
                                                                                                int level) {
    // A piece without a reference id is answered here, without a search of the groups.
    if (id.empty()) return nullptr;
    return Groups().FindFirst(id, [level](const EquipMainAttrRefrenceStaticData& row) { return row.Level == level; });
}

} // namespace Game
