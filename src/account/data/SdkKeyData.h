#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// One SDK's keys as the game server delivers them ("SdkHandler.QuerySdkKey"): the SDK's name (e.g. "AdMob"), what
// each key is, and the keys.
class SdkKeyData {
public:
    std::string _id;
    std::string Name;
    std::vector<std::string> TipList;
    std::vector<std::string> KeyList;
};

ENG_RECORD(SdkKeyData, ENG_FIELD(_id), ENG_FIELD(Name), ENG_FIELD(TipList), ENG_FIELD(KeyList))

} // namespace Game
