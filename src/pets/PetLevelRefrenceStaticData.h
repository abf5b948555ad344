#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// A pet level ("StaticData/PetLevelRefrence"): the pet's normal attack and skill status at that level and the rate
// of its class attributes in a fight.
class PetLevelRefrenceStaticData {
public:
    int Level = 0;
    std::string NormalSkillID;
    std::string SkillStatus;
    float NormalSkillRate = 0;
    int NormalSkillConstant = 0;
    float FightAttributeRate = 0;
    // The pet's skill at that level and its cooldown in seconds.
    std::string PetSkillID;
    float SkillCD = 0;

    static void InitStaticData(std::string_view text, bool force);
    static std::shared_ptr<PetLevelRefrenceStaticData> GetStaticData(int level);
    // The first row in table order whose pet skill is that id, or null.
    static std::shared_ptr<PetLevelRefrenceStaticData> GetPetStaticDataBySkillID(std::string_view skillId);
};
ENG_RECORD_DECLARE(PetLevelRefrenceStaticData)

} // namespace Game
