#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/data/ActivityData.h"
#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The reply of "ActivityHandler.QueryActivityContainer": the account's play records.
class ActivityDataContainer {
public:
    std::vector<std::shared_ptr<ActivityData>> Datas;
};

ENG_RECORD(ActivityDataContainer, ENG_FIELD(Datas))

// The reply of "ActivityHandler.QueryOutcastContainer": end times by the server's keys.
class OutcastTimeDataContainer {
public:
    std::map<std::string, eng::DateTime> Datas;
};

ENG_RECORD(OutcastTimeDataContainer, ENG_FIELD(Datas))

// A server record of an outcast stage's end; the client keeps none of it.
class OutcastSetting {
public:
    std::string _id;
    std::string SceneID;
    std::string Tip;
    eng::DateTime EndTime;
};

ENG_RECORD(OutcastSetting, ENG_FIELD(_id), ENG_FIELD(SceneID), ENG_FIELD(Tip), ENG_FIELD(EndTime))

} // namespace Game
