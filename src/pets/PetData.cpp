#include "pets/PetData.h"

#include "pets/PetClassRefrenceStaticData.h"
#include "pets/PetStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(PetData, ENG_FIELD(PetID), ENG_FIELD(Class), ENG_FIELD(FeelLevel), ENG_FIELD(Feeling),
                  ENG_FIELD(Awakened))

std::shared_ptr<Game::PetClassRefrenceStaticData> PetData::PetClassRefrenceStaticData() const {
    return Game::PetClassRefrenceStaticData::GetStaticData(PetID, Class);
}

std::shared_ptr<Game::PetStaticData> PetData::PetStaticData() const {
    return Game::PetStaticData::GetPetStaticData(PetID);
}

} // namespace Game
