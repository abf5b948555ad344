#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The advertising network's app ids and rewarded-video unit ids of the global edition. Reference values kept with
// the build's edition keys; the ids in use are MiscSetting's AdMod_* settings. Never logged.
class AdMobKey {
public:
    std::string Global_Android_AppID;
    std::string Global_Android_AdID;
    std::string Global_Ios_AppID;
    std::string Global_Ios_AdID;
};

ENG_RECORD(AdMobKey, ENG_FIELD(Global_Android_AppID), ENG_FIELD(Global_Android_AdID), ENG_FIELD(Global_Ios_AppID),
           ENG_FIELD(Global_Ios_AdID))

} // namespace Game
