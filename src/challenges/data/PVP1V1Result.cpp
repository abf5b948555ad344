/*
 * Works out a fight's ladder score change from its outcome and the account's strength.
 */
#include "challenges/data/PVP1V1Result.h"

#include <algorithm>

#include "account/data/AccountInfo.h"
#include "progression/data/StageResultRecords.h"

namespace Game {

ENG_RECORD_DEFINE(PVP1V1Result, ENG_FIELD(Error), ENG_FIELD(ResultData), ENG_FIELD(NowScore), ENG_FIELD(AddScore),
                  ENG_FIELD(IsWin))

PVP1V1Result::PVP1V1Result() : ResultData(std::make_shared<SceneResultData>()) {}

void PVP1V1Result::SetResult(const AccountInfo& inInfo, bool inWin) {
    IsWin = inWin;
    // A win at fight value 80000 and level 40 gives 90 + 2 * max(3, 2) = 96; levels 1 to 9 count
    // as 0 through truncation.
    AddScore = (inWin ? WinScore : LoseScore) + 2 * std::max(inInfo.FightValue / 25000, (inInfo.Level - 10) / 15);
}

} // namespace Game
