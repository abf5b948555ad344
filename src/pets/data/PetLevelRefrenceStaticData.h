#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

class AttributeStaticData;

// One level of a pet ("StaticData/PetLevelRefrence"), keyed by pet id and level: its battle skill, its normal
// attack and the rate of its fight attributes at that level.
class PetLevelRefrenceStaticData {
public:
    std::string ID;
    int Level = 1;
    std::string SkillStatus;
    float SkillCD = 0;
    std::string SkillDescription;
    float Variable = 0;
    std::string NormalSkillID;
    float NormalSkillRate = 1;
    int NormalSkillConstant = 0;
    std::string NormalSkillInfo;
    std::string FightAttribute;
    float FightAttributeRate = 0;

    static void InitStaticData(std::string_view text, bool force);
    // The first row of that pet whose Level matches, or null.
    static std::shared_ptr<PetLevelRefrenceStaticData> GetPetStaticData(const std::string& petId, int level);
    // The first row, pets in index order and each pet's rows in table order, whose SkillStatus is the skill id.
    static std::shared_ptr<PetLevelRefrenceStaticData> GetPetStaticDataBySkillID(const std::string& skillId);

    // The attribute row FightAttribute scaled by FightAttributeRate, as a new set.
    std::shared_ptr<Game::AttributeStaticData> FightAttributeStaticData() const;
};
ENG_RECORD_DECLARE(PetLevelRefrenceStaticData)

} // namespace Game
