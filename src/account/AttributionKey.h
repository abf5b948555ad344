#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// The attribution SDK's app tokens and event-token lists of the editions. Reference values kept with the build's
// edition keys; no code reads them, and they are never logged.
class AttributionKey {
public:
    std::string GlobalAppToken;
    std::string RUSAppToken;
    std::string KoreaAppToken;
    std::vector<std::string> GlobalKeyList;
    std::vector<std::string> RUSKeyList;
    std::vector<std::string> KoreaKeyList;
};

ENG_RECORD(AttributionKey, ENG_FIELD(GlobalAppToken), ENG_FIELD(RUSAppToken), ENG_FIELD(KoreaAppToken),
           ENG_FIELD(GlobalKeyList), ENG_FIELD(RUSKeyList), ENG_FIELD(KoreaKeyList))

} // namespace Game
