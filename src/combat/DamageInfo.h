#pragma once

#include <cstdint>
#include <string>

namespace Game {

// The record of one hit: its damage, life steal, whether it was critical and the skill it came from.
class DamageInfo {
public:
    std::int64_t Damage = 0;
    int VampireValue = 0;
    bool IsCriticalHit = false;
    std::string SourceSkillID;
};

} // namespace Game
