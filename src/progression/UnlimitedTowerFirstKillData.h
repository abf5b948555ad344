#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// A tower first-kill record, held in the account record as the login reply gives it.
class UnlimitedTowerFirstKillData {
public:
    std::string _id;
};

ENG_RECORD(UnlimitedTowerFirstKillData, ENG_FIELD(_id))

} // namespace Game
