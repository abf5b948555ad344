/*
 * Defines the field mapping of NetCharacterInfo here, where BattleBuff and CharacterData are
 * included, because the header only forward-declares them.
 */
#include "rooms/data/NetCharacterInfo.h"

#include "character/data/BattleBuff.h"
#include "character/data/CharacterData.h"

namespace Game {

ENG_RECORD_DEFINE(NetCharacterInfo, ENG_FIELD(CharID), ENG_FIELD(ScoreID), ENG_FIELD(IsMonster), ENG_FIELD(IsAI),
                  ENG_FIELD(ChangeCharacterVisible), ENG_FIELD(Name), ENG_FIELD(IsPart), ENG_FIELD(IsEnemy),
                  ENG_FIELD(SkinID), ENG_FIELD(PetID), ENG_FIELD(Data), ENG_FIELD(BBuff))

} // namespace Game
