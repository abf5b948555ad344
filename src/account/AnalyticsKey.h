#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The analytics SDK's app keys of the editions. Reference values kept with the build's edition keys; the edition
// in use reads its own key from MiscSetting::AnalyticsAppKey. Never logged.
class AnalyticsKey {
public:
    std::string Russia_AppID;
    std::string Global_AppID;
    std::string SouthAsia_AppID;
    std::string Nalvex_AppID;
};

ENG_RECORD(AnalyticsKey, ENG_FIELD(Russia_AppID), ENG_FIELD(Global_AppID), ENG_FIELD(SouthAsia_AppID),
           ENG_FIELD(Nalvex_AppID))

} // namespace Game
