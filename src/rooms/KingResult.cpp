/*
 * Defines the reflected field lists of the two king-result records and the constructors that
 * allocate their nested records.
 */
#include "rooms/KingResult.h"

#include "account/data/AccountInfo.h"
#include "progression/data/StageResultRecords.h"
#include "rooms/data/PVPScoreLogData.h"

namespace Game {

ENG_RECORD_DEFINE(KingResult, ENG_FIELD(Error), ENG_FIELD(ResultData), ENG_FIELD(RealScore))

ENG_RECORD_DEFINE(KingResultContainer, ENG_FIELD(Result), ENG_FIELD(Account), ENG_FIELD(Session), ENG_FIELD(Roles),
                  ENG_FIELD(UseItems), ENG_FIELD(Log))

KingResult::KingResult() : ResultData(std::make_shared<SceneResultData>()) {}

// Result and Log start as empty objects, while Account stays null until it is set.
KingResultContainer::KingResultContainer()
    : Result(std::make_shared<KingResult>()), Log(std::make_shared<PVPScoreLogData>()) {}

} // namespace Game
