#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "pets/data/PetFateStaticData.h"

namespace Game {

class ItemData;

// The active fates of one set of owned pets, and the abilities they add up to. Only the fates travel in a
// fighter's wire form.
class PetFateData {
public:
    // Pet id to the ids of its active fates, in the order of the pet's fate rows; only pets with an active fate.
    std::map<std::string, std::vector<std::string>> PetFateMap;
    // The pet items the fates were computed from.
    std::vector<std::shared_ptr<ItemData>> Pets;

    // The active fates of the pets among `items` (every item is kept in Pets): a pet's fate is active when each
    // partner it names is owned at the fate's class, awakened where the fate asks it.
    static std::shared_ptr<PetFateData> Refresh(const std::vector<std::shared_ptr<ItemData>>& items);

    // The summed skill rows of the pet's active fates; an empty row for a pet without one.
    PetFateSkillStaticData GetFateAbility(const std::string& petId) const;
    // The summed skill rows of every active fate, pets in map order.
    PetFateSkillStaticData GetAllAbiltiy() const;
    // The non-empty SkillStatus of each of the pet's active fates, in order.
    std::vector<std::string> PetSkillStatus(const std::string& petId) const;
};
ENG_RECORD_DECLARE(PetFateData)

} // namespace Game
