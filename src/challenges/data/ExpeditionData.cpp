/*
 * Tracks a run through the stages as damage rates per role, and pairs it with the opposing teams
 * held so far. Level ties the parts together: it picks the stage factor, tells won stages from
 * coming ones and shows whether another team must be fetched.
 */
#include "challenges/data/ExpeditionData.h"

#include <algorithm>
#include <cstdint>

#include "account/data/AccountData.h"
#include "character/data/AttributeData.h"
#include "character/data/CharacterData.h"
#include "core/TimeHelper.h"

namespace Game {

int ExpeditionInfo::GetDamageRate(const CharacterData& inData) {
    const std::int64_t now = inData.NowHP();
    if (now <= 0) return DamageBase;
    const std::int64_t max = inData.Attr ? inData.Attr->MAX_HP() : 0;
    // A maximum of 0 or one below the current HP makes this zero or negative, so the return below
    // also keeps the division from a zero divisor.
    const std::int64_t lost = max - now;
    if (lost < 1) return 0;
    // Rounds down: 1 lost of 1000 gives 0, 999 lost gives 99, so 100 is kept for the fallen.
    return static_cast<int>(lost * DamageBase / max);
}

float ExpeditionInfo::GetEnemyRoleHPRate(const std::string& inCharacterID, int inLevel) const {
    if (inLevel < Level) return 0.0f;
    if (inLevel > Level) return 1.0f;
    return GetRoleHPRate(EnemyHpMap, inCharacterID);
}

float ExpeditionInfo::NowLevelFightValuePercent() const {
    return LevelPercents[static_cast<std::size_t>(std::clamp(Level, 0, MaxLevel))];
}

bool ExpeditionInfo::IsWin() const {
    // The empty check matters because all_of holds on an empty map, and SetToNextLevel leaves the
    // map empty.
    return !EnemyHpMap.empty() && std::all_of(EnemyHpMap.begin(), EnemyHpMap.end(),
                                              [](const auto& entry) { return entry.second >= DamageBase; });
}

bool ExpeditionInfo::NeedReset() const {
    return !Day || TimeHelper::GetDayString(TimeHelper::NowTime()) != *Day;
}

void ExpeditionInfo::SetToNextLevel() {
    ++Level;
    EnemyHpMap.clear();
}

void ExpeditionInfo::DayReset(const std::string& inDay) {
    Day = inDay;
    Level = 0;
    PlayerHpMap.clear();
    EnemyHpMap.clear();
}

std::shared_ptr<AccountData> ExpeditionData::GetEnemy(int inLevel) const {
    if (!Enemys || inLevel < 0 || static_cast<std::size_t>(inLevel) >= Enemys->Enemys.size()) return nullptr;
    return Enemys->Enemys[static_cast<std::size_t>(inLevel)];
}

bool ExpeditionData::NeedQueryEnemy() const {
    const int level = Info ? Info->Level : 0;
    const auto held = Enemys ? Enemys->Enemys.size() : 0;
    // With teams 0 to 2 held, level 3 needs a query and level 2 does not; level 15 never does.
    return level <= ExpeditionInfo::MaxLevel && level >= static_cast<int>(held);
}

} // namespace Game
