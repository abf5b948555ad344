/*
 * Holds a plain data record and registers its fields for reflection, so a new field also needs its
 * own ENG_FIELD entry.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// Another player's public summary (rankings, guilds, rooms, friends, player cards).
class AccountSubInfo {
public:
    // Optional, so a missing id stays distinct from an empty one.
    std::optional<std::string> _id;
    std::string DBID = "1";
    std::string Name;
    std::string Guild;
    std::string GName;
    int Level = 1;
    int FightValue = 0;
    std::string Leader;
    std::string HeadPic;
    std::string HeadFrame;
    eng::DateTime LastLogin;
};

ENG_RECORD(AccountSubInfo, ENG_FIELD(_id), ENG_FIELD(DBID), ENG_FIELD(Name), ENG_FIELD(Guild), ENG_FIELD(GName),
           ENG_FIELD(Level), ENG_FIELD(FightValue), ENG_FIELD(Leader), ENG_FIELD(HeadPic), ENG_FIELD(HeadFrame),
           ENG_FIELD(LastLogin))

} // namespace Game
