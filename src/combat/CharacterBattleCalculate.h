#pragma once

#include <cstdint>

namespace Game {

// The battle statistics of one fighter while a fight is counted: hits, criticals, total damage and time. "Now" is
// the engine's scaled time.
class CharacterBattleCalculate {
public:
    int HitCount = 0;
    int HitByCount = 0;
    int CriticalCount = 0;
    int CriticalByCount = 0;
    float CriticalDmgAvg = 0;
    std::int64_t 總傷害 = 0;
    float 開始時間 = 0;

    CharacterBattleCalculate();
    // Counters and total to 0, counting starts now.
    void Clear();
    float 經過時間() const;
    // Total damage per second, the elapsed time counted as at least 1 second.
    float DPS() const;

    // A hit taken by this fighter.
    void AddHitBy(bool critical);
    // A hit this fighter landed with its damage.
    void AddHit(std::int64_t damage, bool critical);
};

} // namespace Game
