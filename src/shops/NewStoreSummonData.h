#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// A summon banner record: its kind's name ("Normal", "Friend", "Limit" ...) and its single and ten-summon
// products ("X": none); banners are shown by Index.
class NewStoreSummonData {
public:
    std::string _id;
    int Index = 0;
    std::string Type;
    std::string OneStoreID;
    std::string TenStoreID;
};

ENG_RECORD(NewStoreSummonData, ENG_FIELD(_id), ENG_FIELD(Index), ENG_FIELD(Type), ENG_FIELD(OneStoreID),
           ENG_FIELD(TenStoreID))

} // namespace Game
