#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The address override file's record ("ip.txt" among the streaming files), mapped by member name.
class ReadNetworkInfo {
public:
    std::string IP;
    std::string CallPath;
    std::string PatchIP;
    std::string PatchAndroidPath;
    std::string PatchIOSPath;
    bool CanDrelvoLogin = true; // read with the file; the client does not use it
};

ENG_RECORD(ReadNetworkInfo, ENG_FIELD(IP), ENG_FIELD(CallPath), ENG_FIELD(PatchIP), ENG_FIELD(PatchAndroidPath),
           ENG_FIELD(PatchIOSPath), ENG_FIELD(CanDrelvoLogin))

} // namespace Game
