/*
 * Links a pet's saved state to the static tables: the id and class find its rows, and the level
 * comes from the caller because PetData holds none. The fighting attributes combine the class row,
 * its attribute row and the level row.
 */
#include "pets/PetData.h"

#include "character/AttributeData.h"
#include "character/AttributeStaticData.h"
#include "pets/PetClassRefrenceStaticData.h"
#include "pets/PetLevelRefrenceStaticData.h"
#include "pets/PetStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(PetData, ENG_FIELD(PetID), ENG_FIELD(Class), ENG_FIELD(FeelLevel), ENG_FIELD(Feeling),
                  ENG_FIELD(Awakened))

std::shared_ptr<Game::PetClassRefrenceStaticData> PetData::PetClassRefrenceStaticData() const {
    // Game:: is needed here: inside the class the plain name means this method, not the type.
    return Game::PetClassRefrenceStaticData::GetStaticData(PetID, Class);
}

std::shared_ptr<Game::PetStaticData> PetData::PetStaticData() const {
    return Game::PetStaticData::GetPetStaticData(PetID);
}

std::shared_ptr<Game::PetLevelRefrenceStaticData> PetData::PetLevelRefrenceStaticData(int level) const {
    return Game::PetLevelRefrenceStaticData::GetStaticData(level);
}

std::shared_ptr<Game::AttributeStaticData> PetData::AttributeStaticData(int level) const {
    AttributeData sum;
    // Without a class row nothing is calculated and the result comes from the untouched sum.
    const auto cls = PetClassRefrenceStaticData();
    if (cls) {
        const auto levelRow = PetLevelRefrenceStaticData(level);
        sum.CalculateAttr(Game::AttributeStaticData::GetStaticData(cls->ATTRIBUTE_ID),
                          levelRow ? levelRow->FightAttributeRate : 0.0f);
    }
    return sum.AttributeStaticData();
}

} // namespace Game
