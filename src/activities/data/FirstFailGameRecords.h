#pragma once

#include "engine/reflect/Reflect.h"

namespace Game {

// The account's first-defeat record as the server answers it: whether the reward has been taken.
class FirstFailGameRecord {
public:
    bool Rewarded = false;

    // Whether the account has taken the first-defeat reward, as the last record reply said. Process-wide: it
    // outlives account models.
    static inline bool Taken = false;
};
ENG_RECORD(FirstFailGameRecord, ENG_FIELD(Rewarded))

} // namespace Game
