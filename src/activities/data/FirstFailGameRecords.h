#pragma once

#include "engine/reflect/Reflect.h"

namespace Game {

// The account's first-defeat record as the server answers it: whether the reward has been taken.
class FirstFailGameRecord {
public:
    bool Rewarded = false;
};
ENG_RECORD(FirstFailGameRecord, ENG_FIELD(Rewarded))

} // namespace Game
