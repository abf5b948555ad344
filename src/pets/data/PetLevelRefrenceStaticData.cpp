/*
 * Holds the pets' level rows grouped by pet id and finds them by pet and level or by skill id. A
 * group is needed because one pet has a row for each of its levels, so the id alone does not pick
 * a row. FightAttributeStaticData then builds a scaled attribute set from a row that was found.
 */
#include "pets/data/PetLevelRefrenceStaticData.h"

#include <memory>
#include <string>
#include <utility>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "content/RowGroups.h"

namespace Game {

ENG_RECORD_DEFINE(PetLevelRefrenceStaticData, ENG_FIELD(ID), ENG_FIELD(Level), ENG_FIELD(SkillStatus),
                  ENG_FIELD(SkillCD), ENG_FIELD(SkillDescription), ENG_FIELD(Variable), ENG_FIELD(NormalSkillID),
                  ENG_FIELD(NormalSkillRate), ENG_FIELD(NormalSkillConstant), ENG_FIELD(NormalSkillInfo),
                  ENG_FIELD(FightAttribute), ENG_FIELD(FightAttributeRate))

namespace {

using Row = PetLevelRefrenceStaticData;

// Each pet's level rows in table order, by pet id.
RowGroups<Row>& LevelRowsByPet() {
    static RowGroups<Row> rows;
    return rows;
}

} // namespace

void PetLevelRefrenceStaticData::InitStaticData(std::string_view text, bool force) {
    auto& rows = LevelRowsByPet();
    // Rows already loaded stay in place unless force is set, so repeated calls do not parse the
    // text again.
    if (!rows.Empty() && !force) return;
    rows.Fill(text, [](const Row& row) { return row.ID; });
}

std::shared_ptr<PetLevelRefrenceStaticData> PetLevelRefrenceStaticData::GetPetStaticData(const std::string& petId,
                                                                                         int level) {
    return LevelRowsByPet().FindFirst(petId, [level](const Row& row) { return row.Level == level; });
}

std::shared_ptr<PetLevelRefrenceStaticData>
PetLevelRefrenceStaticData::GetPetStaticDataBySkillID(const std::string& skillId) {
    // The first row of the skill in the pet that comes first by id.
    std::shared_ptr<Row> found;
    // All groups are walked, since a later one may have a smaller id: for a skill held by "p2" and
    // then "p1", the row of "p1" is returned. Ids compare as text, so "p10" comes before "p9".
    for (const auto& [pet, list] : LevelRowsByPet().Groups())
        for (const auto& row : list)
            if (row->SkillStatus == skillId && (found == nullptr || pet < found->ID)) {
                found = row;
                // Later rows of the same pet cannot replace this one, so only this pet's list is
                // left and the next pet is tried.
                break;
            }
    return found;
}

std::shared_ptr<AttributeStaticData> PetLevelRefrenceStaticData::FightAttributeStaticData() const {
    AttributeData sum;
    // The result is a separate set, so the shared attribute row is not changed by the scaling.
    sum.CalculateAttr(AttributeStaticData::GetStaticData(FightAttribute), FightAttributeRate);
    return std::move(sum).TakeRow();
}

} // namespace Game
