#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The server's pairing of an account with its friend-code number. The client reads nothing from it: its own
// friend code arrives as the login reply's "CUID" text.
class CUIDInfo {
public:
    std::string _id;
    int CUID = 0;
    std::string DBID;
};
ENG_RECORD(CUIDInfo, ENG_FIELD(_id), ENG_FIELD(CUID), ENG_FIELD(DBID))

} // namespace Game
