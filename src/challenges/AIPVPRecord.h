#pragma once

#include <vector>

#include "account/data/AccountSubInfo.h"
#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// One past stored-team fight of the player; the summary it extends is the other player's.
class AIPVPRecord : public AccountSubInfo {
public:
    static constexpr const char* TimeKey = "Time";

    // Fought now, by the game clock.
    AIPVPRecord();

    // For the player: 1 or more won, 0 draw, below 0 lost.
    int Result = 0;
    eng::DateTime Time;
    // The role order the player used.
    std::vector<int> Order;
};

ENG_RECORD_DECLARE_DERIVED(AIPVPRecord, AccountSubInfo)

} // namespace Game
