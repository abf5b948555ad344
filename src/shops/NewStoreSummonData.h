#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// A summon banner record; banners are shown by Index.
class NewStoreSummonData {
public:
    std::string _id;
    int Index = 0;
};

ENG_RECORD(NewStoreSummonData, ENG_FIELD(_id), ENG_FIELD(Index))

} // namespace Game
