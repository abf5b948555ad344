/*
 * Pairs the path of each pet design table with the static function that parses its text, and folds
 * the results into one flag. The fill functions named here are the way rows get into the tables
 * that the lookups read, so this has to run before the table texts are handed out.
 */
#include "pets/PetsTableRegistration.h"

#include "content/StaticDataControl.h"
#include "pets/data/PetBehaviorStaticData.h"
#include "pets/data/PetClassRefrenceStaticData.h"
#include "pets/data/PetFateStaticData.h"
#include "pets/data/PetLoveLevelStaticData.h"
#include "pets/data/PetQuestStaticData.h"
#include "pets/data/PetShowStaticData.h"
#include "pets/data/PetStaticData.h"

namespace Game {

bool PetsTableRegistration::RegisterParseEntries() {
    bool all = true;
    // Using &= rather than && matters: the right side runs even when all is already false, so one
    // missing table does not stop the later ones from being bound. If the second entry fails, the
    // other eleven are still tried and the result is false.
    all &= StaticDataControl::RegisterParseEntry("StaticData/Pet", &PetStaticData::InitStaticData);
    all &= StaticDataControl::RegisterParseEntry("StaticData/PetClassRefrence",
                                                 &PetClassRefrenceStaticData::InitStaticData);
    all &= StaticDataControl::RegisterParseEntry("StaticData/PetLoveLevel", &PetLoveLevelStaticData::InitStaticData);
    all &= StaticDataControl::RegisterParseEntry("StaticData/PetShow", &PetShowStaticData::InitStaticData);
    // This row class is declared beside the pet behaviours, in PetBehaviorStaticData.h, and has a
    // table of its own.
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
