#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// One record of the patch list: a published client version, the patch files that bring a client to it, the
// addresses its clients must use instead of the configured ones, and the two flags that clear the patch folder
// or demand a new installation. Versions are compared as exact, case-sensitive texts ("1.0.1" is not "1.0.01").
class GamePatchInfo {
public:
    std::string Platform;          // not read by the client; the list is asked for per platform
    std::string Version;           // the version this record describes
    std::string NextVersion;       // the following version of the chain; empty ends it
    std::string PatchFileName;     // full patch for a client of exactly this version with no patch applied
    std::string DiffPatchFileName; // patch from the previous version of the chain; empty: nothing to download
    std::string IPRedirects;       // game-server address to use instead, when not empty
    std::string PatchRedirects;    // patch-server address to use instead, when not empty
    bool PatchReset = false;       // a newer built-in version clears the old patch folder
    bool NeedReInstall = false;    // clients of this version must install a new build
};

ENG_RECORD(GamePatchInfo, ENG_FIELD(Platform), ENG_FIELD(Version), ENG_FIELD(NextVersion), ENG_FIELD(PatchFileName),
           ENG_FIELD(DiffPatchFileName), ENG_FIELD(IPRedirects), ENG_FIELD(PatchRedirects), ENG_FIELD(PatchReset),
           ENG_FIELD(NeedReInstall))

} // namespace Game
