#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The battle-pass record; Value is the battle-pass points.
class BattlePassData {
public:
    std::string _id;
    int Value = 0;
};

ENG_RECORD(BattlePassData, ENG_FIELD(_id), ENG_FIELD(Value))

} // namespace Game
