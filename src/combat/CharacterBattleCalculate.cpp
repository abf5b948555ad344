/*
 * Keeps running totals of one fighter's hits and damage against a start time that construction and
 * Clear both set.
 */
#include "combat/CharacterBattleCalculate.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Game {

namespace {
float BattleClockNow() {
    return static_cast<float>(eng::Time::time());
}
} // namespace

CharacterBattleCalculate::CharacterBattleCalculate() : 開始時間(BattleClockNow()) {}

void CharacterBattleCalculate::Clear() {
    HitCount = 0;
    HitByCount = 0;
    CriticalCount = 0;
    CriticalByCount = 0;
    CriticalDmgAvg = 0;
    總傷害 = 0;
    開始時間 = BattleClockNow();
}

float CharacterBattleCalculate::經過時間() const {
    return BattleClockNow() - 開始時間;
}

float CharacterBattleCalculate::DPS() const {
    // The floor keeps the first moments from inflating the figure: 500 damage after 0.2 s reads
    // 500, not 2500.
    return static_cast<float>(總傷害) / std::max(BattleClockNow() - 開始時間, 1.0f);
}

void CharacterBattleCalculate::AddHitBy(bool critical) {
    ++HitByCount;
    if (critical) {
        ++CriticalByCount;
    }
}

void CharacterBattleCalculate::AddHit(std::int64_t damage, bool critical) {
    ++HitCount;
    if (critical) {
        // Rebuilds the critical sum from the old count, so this precedes the increment: average
        // 100 over 2 plus 400 gives 600 / 3 = 200.
        const float total = CriticalDmgAvg * static_cast<float>(CriticalCount) + static_cast<float>(damage);
        ++CriticalCount;
        CriticalDmgAvg = total / static_cast<float>(CriticalCount);
    }
    總傷害 += damage;
}

} // namespace Game
