#pragma once

#include <vector>

#include "challenges/data/AISkillDamageInfo.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// One side's fighter in one round of a stored-team fight: whether this side won the round and the hits its
// fighter deals, in order.
class AIRoleFightInfo {
public:
    bool IsWin = false;
    std::vector<AISkillDamageInfo> Damages;
};

ENG_RECORD(AIRoleFightInfo, ENG_FIELD(IsWin), ENG_FIELD(Damages))

} // namespace Game
