#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector3.h"

namespace Game {

class StatusData;

// The record of one hit: its damage, life steal, whether it was critical and the skill it came from.
class DamageInfo {
public:
    std::int64_t Damage = 0;
    int VampireValue = 0;
    bool IsCriticalHit = false;
    std::string SourceSkillID;
    // The hit is a buff's (a heal shown as such).
    bool IsBUFF = false;
    // The status whose tick made the hit, when any.
    std::shared_ptr<Game::StatusData> SourceStatus;
    // The push the hit gives its target.
    eng::Vector3 HitForce{};
};

} // namespace Game
