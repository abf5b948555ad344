#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class AccountInfo;

// Another player's public summary (rankings, guilds, rooms, friends, player cards). Several records of other
// folders derive from it and add their own fields. A copy takes every field.
class AccountSubInfo {
public:
    // The request key of an account id.
    static constexpr const char* AIDKey = "AID";

    std::string AID;
    // The database (server shard) that holds the account.
    std::string DBID;
    std::string Name;
    std::string GName;
    int Level = 1;
    int FightValue = 1;
    // The character id of the player's leader role.
    std::string Leader = "1";
    std::string HeadPic;
    std::string HeadFrame;
    eng::DateTime LastLogin;

    // Takes the same values from the player's own account summary, so that the own account shows wherever another
    // player's summary is expected.
    void SetInfo(const AccountInfo& inInfo);
};

ENG_RECORD_DECLARE(AccountSubInfo)

} // namespace Game
