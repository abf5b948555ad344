/*
 * Registers the parse entries of the character tables first, then those of the fight tables.
 */
#include "character/CharacterInstall.h"

#include "character/CharacterTableRegistration.h"
#include "character/FightTableRegistration.h"

namespace Game {

void InstallCharacter(ClientServices& /*services*/) {
    CharacterTableRegistration::RegisterParseEntries();
    FightTableRegistration::RegisterParseEntries();
}

} // namespace Game
