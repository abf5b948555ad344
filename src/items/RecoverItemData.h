#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The server's record of a regenerating item (battle points).
class RecoverItemData {
public:
    std::string AID;
    std::string _StaticID;
    int Count = 0;
    eng::DateTime LastAddTime = *eng::DateTime::FromYMDHMS(1990, 1, 1);
};

ENG_RECORD(RecoverItemData, ENG_FIELD(AID), ENG_FIELD(_StaticID), ENG_FIELD(Count), ENG_FIELD(LastAddTime))

} // namespace Game
