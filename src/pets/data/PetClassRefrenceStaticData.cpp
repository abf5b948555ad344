/*
 * Groups the pet class rows by pet id, finds a row by pet and class, and derives from a row its
 * attributes and whether a further class is open. Attributes come from an attribute row id and a
 * rate, scaled by one shared helper. The test for the top class depends on the row's place in its
 * pet's group, so table order carries meaning here.
 */
#include "pets/data/PetClassRefrenceStaticData.h"

#include <utility>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "content/RowGroups.h"
#include "core/VersionControlManager.h"

namespace Game {

ENG_RECORD_DEFINE(PetClassRefrenceStaticData, ENG_FIELD(ID), ENG_FIELD(Class), ENG_FIELD(MaxLv), ENG_FIELD(FragmentID),
                  ENG_FIELD(FragmentCount), ENG_FIELD(material_1), ENG_FIELD(cost_1), ENG_FIELD(CostMoney),
                  ENG_FIELD(NowStars), ENG_FIELD(VersionControl), ENG_FIELD(PassiveInfoTitle), ENG_FIELD(PassiveInfo),
                  ENG_FIELD(UnAwakeAttribute), ENG_FIELD(UnAwakeAttrRate), ENG_FIELD(AwakeAttribute),
                  ENG_FIELD(AwakeAttrRate))

namespace {
RowGroups<PetClassRefrenceStaticData>& ClassRowsByPet() {
    static RowGroups<PetClassRefrenceStaticData> rows;
    return rows;
}

std::shared_ptr<AttributeStaticData> ScaledAttributes(const std::string& attributeId, float rate) {
    AttributeData sum;
    // An unknown attribute id adds nothing, so the result is the row of an untouched sum.
    if (const auto row = AttributeStaticData::GetStaticData(attributeId)) sum.CalculateAttr(row, rate);
    // TakeRow is called on an rvalue, so sum is spent after this line and must not be read again.
    return std::move(sum).TakeRow();
}
} // namespace

void PetClassRefrenceStaticData::InitStaticData(std::string_view text, bool force) {
    auto& rows = ClassRowsByPet();
    if (!rows.Empty() && !force) return;
    rows.Fill(text, [](const PetClassRefrenceStaticData& row) { return row.ID; });
}

std::shared_ptr<PetClassRefrenceStaticData> PetClassRefrenceStaticData::GetPetStaticData(const std::string& petId,
                                                                                         int petClass) {
    return ClassRowsByPet().FindFirst(petId, [petClass](const auto& row) { return row.Class == petClass; });
}

const PetClassRefrenceStaticData::RowList*
PetClassRefrenceStaticData::GetPetStaticDataListByID(const std::string& petId) {
    return ClassRowsByPet().Find(petId);
}

std::shared_ptr<AttributeStaticData> PetClassRefrenceStaticData::UnAwakeAttributeStaticData() const {
    // Reads the first table row with this ID and Class rather than this object's own fields,
    // unlike the awake attributes below; when the table has no such row, a default attribute row
    // is returned.
    const auto row = GetPetStaticData(ID, Class);
    if (!row) return std::make_shared<AttributeStaticData>();
    return ScaledAttributes(row->UnAwakeAttribute, row->UnAwakeAttrRate);
}

std::shared_ptr<AttributeStaticData> PetClassRefrenceStaticData::AwakeAttributeStaticData() const {
    return ScaledAttributes(AwakeAttribute, AwakeAttrRate);
}

bool PetClassRefrenceStaticData::IsMaxClass(std::string_view versionControlInfo) const {
    const auto* list = GetPetStaticDataListByID(ID);
    if (!list) return true;
    for (std::size_t i = 0; i < list->size(); ++i) {
        // Matches by address, so the object must be the very row the table holds; a copy with
        // equal fields is not found and counts as the top class.
        if ((*list)[i].get() != this) continue;
        if (i + 1 == list->size()) return true;
        // The next row in table order decides, whatever its Class number. With classes 1, 2 and 3
        // where the version switch of 3 is not active, row 2 is the top, while row 1 is not as
        // long as the switch of 2 is active.
        return !VersionControlManager::IsVersionActive(versionControlInfo, (*list)[i + 1]->VersionControl);
    }
    return true;
}

} // namespace Game
