/*
 * Holds the pet level rows in one table that InitStaticData fills. A level is looked up through
 * the table's key, while a pet skill id is found by walking the rows, so that search grows with
 * the table.
 */
#include "pets/PetLevelRefrenceStaticData.h"

#include <map>

#include "content/StaticTable.h"

namespace Game {

ENG_RECORD_DEFINE(PetLevelRefrenceStaticData, ENG_FIELD(Level), ENG_FIELD(NormalSkillID), ENG_FIELD(SkillStatus),
                  ENG_FIELD(NormalSkillRate), ENG_FIELD(NormalSkillConstant), ENG_FIELD(FightAttributeRate),
                  ENG_FIELD(PetSkillID), ENG_FIELD(SkillCD))

namespace {
StaticTable<PetLevelRefrenceStaticData, int>& Rows() {
    static StaticTable<PetLevelRefrenceStaticData, int> rows(
        "StaticData/PetLevelRefrence", [](const PetLevelRefrenceStaticData& row) { return row.Level; });
    return rows;
}
} // namespace

void PetLevelRefrenceStaticData::InitStaticData(std::string_view text, bool force) {
    Rows().Fill(text, force);
}

std::shared_ptr<PetLevelRefrenceStaticData> PetLevelRefrenceStaticData::GetStaticData(int level) {
    return Rows().Get(level);
}

} // namespace Game

namespace Game {

std::shared_ptr<PetLevelRefrenceStaticData>
PetLevelRefrenceStaticData::GetPetStaticDataBySkillID(std::string_view skillId) {
    // A row may have an empty PetSkillID, its default; without this check an empty id would match
    // such a row and return an unrelated level.
    if (skillId.empty()) return nullptr;
    for (const auto& row : Rows().Rows()) {
        if (row->PetSkillID == skillId) return row;
    }
    return nullptr;
}

} // namespace Game
