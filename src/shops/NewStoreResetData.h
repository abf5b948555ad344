#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The reset record of one store type.
class NewStoreResetData {
public:
    int StoreType = 0;
    int Count = 0;
    eng::DateTime LastReset;
};

ENG_RECORD(NewStoreResetData, ENG_FIELD(StoreType), ENG_FIELD(Count), ENG_FIELD(LastReset))

} // namespace Game
