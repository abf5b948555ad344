/*
 * Lists the result fields for the record system, through which the policy reads a result from
 * JSON, and copies part of one result into another.
 */
#include "rooms/PVEResult.h"

#include "account/data/AccountInfo.h"
#include "challenges/data/AbyssPlayerData.h"
#include "challenges/data/WorldBossData.h"
#include "progression/data/StageResultRecords.h"

namespace Game {

ENG_RECORD_DEFINE(PVEResult, ENG_FIELD(Error), ENG_FIELD(PlayerCount), ENG_FIELD(Win), ENG_FIELD(BossDamage),
                  ENG_FIELD(Abyss), ENG_FIELD(WorldBoss), ENG_FIELD(BossAlreadyDead), ENG_FIELD(Result))

ENG_RECORD_DEFINE(PVEResultContainer, ENG_FIELD(Result), ENG_FIELD(UseItemIDs), ENG_FIELD(Account), ENG_FIELD(Session),
                  ENG_FIELD(Scene), ENG_FIELD(Roles))

void PVEResult::SetPVEResult(const PVEResult& inOther) {
    Error = inOther.Error;
    PlayerCount = inOther.PlayerCount;
    Win = inOther.Win;
    BossDamage = inOther.BossDamage;
    // The abyss record is shared, not cloned. WorldBoss, BossAlreadyDead and Result keep their
    // former values.
    Abyss = inOther.Abyss;
}

} // namespace Game
