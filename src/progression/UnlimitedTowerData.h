#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The tower record, held in the account record as the login reply gives it.
class UnlimitedTowerData {
public:
    std::string _id;
};

ENG_RECORD(UnlimitedTowerData, ENG_FIELD(_id))

} // namespace Game
