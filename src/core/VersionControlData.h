#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The record of one feature switch as the game server describes it: its id, whether it is open and since when.
// Member names are VersionControlManager::KEY and TimeKey. The client keeps the record for the server's data
// format; no client code fills or reads it yet.
class VersionControlData {
public:
    VersionControlData();

    std::string ID;
    bool IsOpen = false;
    // The game clock's now when the record is made.
    eng::DateTime OpenTime;
    // A display name; not part of the mapped record.
    std::string Name;
};

ENG_RECORD_DECLARE(VersionControlData)

} // namespace Game
