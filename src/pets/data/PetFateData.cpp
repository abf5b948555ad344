/*
 * Decides which fates are active for a set of items and adds up the skill rows those fates name.
 * Refresh first gathers the owned pets and only then tests fates, because a partner may stand
 * later in the list than the pet that names it. The result is stored as fate ids in PetFateMap,
 * and the ability and status methods look the rows up again from those ids, so they do not need
 * Pets.
 */
#include "pets/data/PetFateData.h"

#include <unordered_map>

#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "pets/data/PetData.h"

namespace Game {

std::shared_ptr<PetFateData> PetFateData::Refresh(const std::vector<std::shared_ptr<ItemData>>& items) {
    auto data = std::make_shared<PetFateData>();
    std::vector<const PetData*> order;
    std::unordered_map<std::string, const PetData*> owned;
    for (const auto& item : items) {
        if (!item) continue;
        data->Pets.push_back(item);
        const auto row = item->ItemStaticData();
        if (!row || !row->IsPetType() || !item->PetData) continue;
        // The first record of a pet id wins; a second item of the same pet is ignored even if its
        // Class is higher. The raw pointers stay valid because the items are held by the list and
        // by Pets.
        if (owned.emplace(item->PetData->PetID, item->PetData.get()).second) order.push_back(item->PetData.get());
    }
    // Class and Awakening are asked of the partner, not of the pet that has the fate. An empty id
    // asks for nothing and passes, so a fate whose pieces are all empty is active.
    const auto partnerReady = [&owned](const PetFateStaticData& fate, const std::string& partnerId) {
        if (partnerId.empty()) return true;
        const auto it = owned.find(partnerId);
        return it != owned.end() && it->second->Class >= fate.Class && (!fate.Awakening || it->second->Awakened);
    };
    for (const PetData* pet : order) {
        const auto* fates = PetFateStaticData::GetPetFateStaticDataListByPetID(pet->PetID);
        if (!fates) continue;
        for (const auto& fate : *fates) {
            bool active = true;
            for (const auto& partner : fate->PartnerIDs())
                active = active && partnerReady(*fate, partner);
            // The map entry is created only here, which keeps pets without an active fate out of
            // PetFateMap.
            if (active) data->PetFateMap[pet->PetID].push_back(fate->FateID);
        }
    }
    return data;
}

namespace {
// Adds onto the running sum. A fate id or skill id without a row adds nothing, and a skill named
// by two fates is counted twice.
void AddFateSkills(PetFateSkillStaticData& sum, const std::vector<std::string>& fateIds) {
    for (const auto& fateId : fateIds) {
        const auto fate = PetFateStaticData::GetPetFateStaticData(fateId);
        const auto skill = fate ? PetFateSkillStaticData::GetPetFateSkillData(fate->FateSkill) : nullptr;
        if (skill) sum = sum + *skill;
    }
}
} // namespace

PetFateSkillStaticData PetFateData::GetFateAbility(const std::string& petId) const {
    PetFateSkillStaticData sum;
    if (const auto it = PetFateMap.find(petId); it != PetFateMap.end()) AddFateSkills(sum, it->second);
    return sum;
}

PetFateSkillStaticData PetFateData::GetAllAbiltiy() const {
    PetFateSkillStaticData sum;
    for (const auto& [petId, fateIds] : PetFateMap)
        AddFateSkills(sum, fateIds);
    return sum;
}

// SkillStatus comes from the fate row itself, not from the skill row. Equal statuses are not
// merged.
std::vector<std::string> PetFateData::PetSkillStatus(const std::string& petId) const {
    std::vector<std::string> statuses;
    if (const auto it = PetFateMap.find(petId); it != PetFateMap.end())
        for (const auto& fateId : it->second)
            if (const auto fate = PetFateStaticData::GetPetFateStaticData(fateId); fate && !fate->SkillStatus.empty())
                statuses.push_back(fate->SkillStatus);
    return statuses;
}

// Pets is not listed, as the sums need nothing beyond PetFateMap and the static tables.
ENG_RECORD_DEFINE(PetFateData, ENG_FIELD(PetFateMap))

} // namespace Game
