/*
 * Turns a score into its level by the threshold table and copies a score record field by field
 * into an existing one.
 */
#include "challenges/data/KingScore.h"

namespace Game {

int KingScore::GetScoreLevel(int inScore) {
    // The first threshold above the score gives the level: 299 gives 1, 300 gives 2.
    for (std::size_t i = 0; i < sLevelScores.size(); ++i)
        if (inScore < sLevelScores[i]) return static_cast<int>(i);
    return MaxLevel;
}

void KingScore::CopyTo(KingScore& inKingScore) const {
    inKingScore.Score = Score;
    inKingScore.Kill = Kill;
    inKingScore.BossKill = BossKill;
    inKingScore.Dead = Dead;
    inKingScore.HeadPic = HeadPic;
    inKingScore.HeadFrame = HeadFrame;
}

} // namespace Game
