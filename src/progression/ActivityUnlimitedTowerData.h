#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The event tower record, held in the account record as the login reply gives it.
class ActivityUnlimitedTowerData {
public:
    std::string _id;
};

ENG_RECORD(ActivityUnlimitedTowerData, ENG_FIELD(_id))

} // namespace Game
