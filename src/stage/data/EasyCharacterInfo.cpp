/*
 * Finds the character row of a summary's ID anew at each call.
 */
#include "stage/data/EasyCharacterInfo.h"

#include "character/data/CharacterStaticData.h"

namespace Game {

std::shared_ptr<CharacterStaticData> EasyCharacterInfo::CharacterStaticData() const {
    // Game:: is needed, since the method's own name hides the class here.
    return Game::CharacterStaticData::GetStaticData(ID);
}

} // namespace Game
