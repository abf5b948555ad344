#include "pets/PetsInstall.h"

#include "content/StaticDataControl.h"
#include "pets/PetBehaviorStaticData.h"
#include "pets/PetClassRefrenceStaticData.h"
#include "pets/PetFateStaticData.h"
#include "pets/PetLoveLevelStaticData.h"
#include "pets/PetQuestStaticData.h"
#include "pets/PetShowStaticData.h"
#include "pets/PetStaticData.h"

namespace Game {

void InstallPets(ClientServices& /*services*/) {
    StaticDataControl::RegisterParseEntry("StaticData/Pet", &PetStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry("StaticData/PetClassRefrence", &PetClassRefrenceStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry("StaticData/PetLoveLevel", &PetLoveLevelStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry("StaticData/PetShow", &PetShowStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry("StaticData/PetFavorite", &PetFavoriteStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry("StaticData/PetBehavior", &PetBehaviorStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry("StaticData/PetQuest", &PetQuestStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry("StaticData/PetQuestAbility", &PetQuestAbilityStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry("StaticData/PetQuestCondition", &PetQuestConditionStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry("StaticData/PetQuestRateRefrence",
                                          &PetQuestRateRefrenceStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry("StaticData/PetFate", &PetFateStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry("StaticData/PetFateSkill", &PetFateSkillStaticData::InitStaticData);
}

} // namespace Game
