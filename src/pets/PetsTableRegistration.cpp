#include "pets/PetsTableRegistration.h"

#include "content/StaticDataControl.h"
#include "pets/PetBehaviorStaticData.h"
#include "pets/PetClassRefrenceStaticData.h"
#include "pets/PetFateStaticData.h"
#include "pets/PetLoveLevelStaticData.h"
#include "pets/PetQuestStaticData.h"
#include "pets/PetShowStaticData.h"
#include "pets/PetStaticData.h"

namespace Game {

bool PetsTableRegistration::RegisterParseEntries() {
    bool all = true;
    all &= StaticDataControl::RegisterParseEntry("StaticData/Pet", &PetStaticData::InitStaticData);
    all &= StaticDataControl::RegisterParseEntry("StaticData/PetClassRefrence",
                                                 &PetClassRefrenceStaticData::InitStaticData);
    all &= StaticDataControl::RegisterParseEntry("StaticData/PetLoveLevel", &PetLoveLevelStaticData::InitStaticData);
    all &= StaticDataControl::RegisterParseEntry("StaticData/PetShow", &PetShowStaticData::InitStaticData);
    all &= StaticDataControl::RegisterParseEntry("StaticData/PetFavorite", &PetFavoriteStaticData::InitStaticData);
    all &= StaticDataControl::RegisterParseEntry("StaticData/PetBehavior", &PetBehaviorStaticData::InitStaticData);
    all &= StaticDataControl::RegisterParseEntry("StaticData/PetQuest", &PetQuestStaticData::InitStaticData);
    all &=
        StaticDataControl::RegisterParseEntry("StaticData/PetQuestAbility", &PetQuestAbilityStaticData::InitStaticData);
    all &= StaticDataControl::RegisterParseEntry("StaticData/PetQuestCondition",
                                                 &PetQuestConditionStaticData::InitStaticData);
    all &= StaticDataControl::RegisterParseEntry("StaticData/PetQuestRateRefrence",
                                                 &PetQuestRateRefrenceStaticData::InitStaticData);
    all &= StaticDataControl::RegisterParseEntry("StaticData/PetFate", &PetFateStaticData::InitStaticData);
    all &= StaticDataControl::RegisterParseEntry("StaticData/PetFateSkill", &PetFateSkillStaticData::InitStaticData);
    return all;
}

} // namespace Game
