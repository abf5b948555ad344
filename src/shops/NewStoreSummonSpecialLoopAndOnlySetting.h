#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The summon special setting: '-'-separated store id lists.
class NewStoreSummonSpecialLoopAndOnlySetting {
public:
    std::string Loop;
    std::string Only;
};

ENG_RECORD(NewStoreSummonSpecialLoopAndOnlySetting, ENG_FIELD(Loop), ENG_FIELD(Only))

} // namespace Game
