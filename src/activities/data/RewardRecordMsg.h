#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// A line of a minigame's winners' list: the winner's name and the premium currency won.
class RewardRecordMsg {
public:
    std::string Name;
    int GetGold = 0;
};
ENG_RECORD(RewardRecordMsg, ENG_FIELD(Name), ENG_FIELD(GetGold))

} // namespace Game
