#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The player's guild check-in record (AccountData.GuildCheckinData).
class GuildCheckinData {
public:
    static constexpr const char* GuildKey = "Guild";

    std::string AID;
    std::string Guild;
    int Day = 0;
    // The player checked in at the guild today.
    bool Checkined = false;
    bool Rewarded = false;
};

ENG_RECORD(GuildCheckinData, ENG_FIELD(AID), ENG_FIELD(Guild), ENG_FIELD(Day), ENG_FIELD(Checkined),
           ENG_FIELD(Rewarded))

} // namespace Game
