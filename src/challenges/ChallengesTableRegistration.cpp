/*
 * Ties two table names to the functions that parse them and reports whether both were accepted.
 */
#include "challenges/ChallengesTableRegistration.h"

#include "challenges/data/KingPVPRewardStaticData.h"
#include "challenges/data/KingScoreStaticData.h"
#include "content/StaticDataControl.h"

namespace Game {

bool ChallengesTableRegistration::RegisterParseEntries() {
    bool all = true;
    // The call stands left of &&, so a refusal of the first table does not keep the second from
    // being registered.
    all = StaticDataControl::RegisterParseEntry(KingPVPRewardStaticData::TableName,
                                                &KingPVPRewardStaticData::InitStaticData) &&
          all;
    all = StaticDataControl::RegisterParseEntry(KingScoreStaticData::TableName, &KingScoreStaticData::InitStaticData) &&
          all;
    return all;
}

} // namespace Game
