#pragma once

#include <array>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The king score of a player and its fight counts, as the ranking and the room's score table show them.
class KingScore {
public:
    // The lower ends of the score levels 1 to 8.
    static constexpr std::array<int, 8> sLevelScores{0, 300, 600, 900, 1200, 1600, 2000, 2400};
    static constexpr int MaxLevel = 8;

    int Score = 0;
    int Kill = 0;
    int BossKill = 0;
    int Dead = 0;
    std::string HeadPic;
    std::string HeadFrame;

    // 0 below 0, then 1 to 8: the count of thresholds the score reaches.
    static int GetScoreLevel(int inScore);
    int ScoreLevel() const { return GetScoreLevel(Score); }
    // Copies the score, the counts and the pictures.
    void CopyTo(KingScore& inKingScore) const;
};

ENG_RECORD(KingScore, ENG_FIELD(Score), ENG_FIELD(Kill), ENG_FIELD(BossKill), ENG_FIELD(Dead), ENG_FIELD(HeadPic),
           ENG_FIELD(HeadFrame))

} // namespace Game
