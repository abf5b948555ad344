#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A player's best king scores of the current part of the week (Sunday; Monday and Tuesday; Wednesday and
// Thursday; Friday and Saturday) and today's fight count. Only the best few scores count: six, three on a Sunday.
class BestKingScoreData {
public:
    static constexpr int MaxDayFightCount = 6;

    // When the record was last brought up to date; the game clock's now at construction.
    eng::DateTime Time;
    // Kept highest first.
    std::vector<int> Scores;
    int Count = 0;

    BestKingScoreData();

    bool CheckCount() const { return Count < MaxDayFightCount; }
    bool CheckCount_InServer() const { return Count - 1 < MaxDayFightCount; }
    // Time and now lie in the same part of the same week number (the year is not compared).
    bool CheckResetTime() const;
    // Clears the scores when the part of the week changed, and the count (with Time) when the day changed.
    void CheckTime();
    int GetBestScoreCount() const;
    // Records a fight's score; returns how much the sum of the kept scores grew.
    int SetBestScore(int inScore);
    void OnSceneEnd();
};

ENG_RECORD(BestKingScoreData, ENG_FIELD(Time), ENG_FIELD(Scores), ENG_FIELD(Count))

} // namespace Game
