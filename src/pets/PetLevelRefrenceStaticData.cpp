#include "pets/PetLevelRefrenceStaticData.h"

#include <map>
#include <vector>

#include "character/AttributeData.h"
#include "character/AttributeStaticData.h"
#include "content/DataTable.h"

namespace Game {

ENG_RECORD_DEFINE(PetLevelRefrenceStaticData, ENG_FIELD(ID), ENG_FIELD(Level), ENG_FIELD(SkillStatus),
                  ENG_FIELD(SkillCD), ENG_FIELD(SkillDescription), ENG_FIELD(Variable), ENG_FIELD(NormalSkillID),
                  ENG_FIELD(NormalSkillRate), ENG_FIELD(NormalSkillConstant), ENG_FIELD(NormalSkillInfo),
                  ENG_FIELD(FightAttribute), ENG_FIELD(FightAttributeRate))

namespace {
// Pet id to its level rows in table order; pets in id order.
std::map<std::string, std::vector<std::shared_ptr<PetLevelRefrenceStaticData>>, std::less<>>& LevelRowsByPet() {
    static std::map<std::string, std::vector<std::shared_ptr<PetLevelRefrenceStaticData>>, std::less<>> rows;
    return rows;
}
} // namespace

void PetLevelRefrenceStaticData::InitStaticData(std::string_view text, bool force) {
    auto& rows = LevelRowsByPet();
    if (!rows.empty() && !force) return;
    rows.clear();
    for (auto& row : DataTable::View(text).CreateDataObjectByTable<PetLevelRefrenceStaticData>())
        rows[row->ID].push_back(std::move(row));
}

std::shared_ptr<PetLevelRefrenceStaticData> PetLevelRefrenceStaticData::GetPetStaticData(const std::string& petId,
                                                                                         int level) {
    const auto& rows = LevelRowsByPet();
    const auto it = rows.find(petId);
    if (it == rows.end()) return nullptr;
    for (const auto& row : it->second)
        if (row->Level == level) return row;
    return nullptr;
}

std::shared_ptr<PetLevelRefrenceStaticData>
PetLevelRefrenceStaticData::GetPetStaticDataBySkillID(const std::string& skillId) {
    for (const auto& [pet, list] : LevelRowsByPet())
        for (const auto& row : list)
            if (row->SkillStatus == skillId) return row;
    return nullptr;
}

std::shared_ptr<AttributeStaticData> PetLevelRefrenceStaticData::FightAttributeStaticData() const {
    AttributeData sum;
    sum.CalculateAttr(AttributeStaticData::GetStaticData(FightAttribute), FightAttributeRate);
    return sum.AttributeStaticData();
}

} // namespace Game
