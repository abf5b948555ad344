#pragma once

#include <memory>
#include <vector>

#include "activities/data/ActivityStaticData.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A list of activity rows: the shape in which the login reply sends the server's overrides ("SActivity").
class ActivityStaticDataList {
public:
    std::vector<std::shared_ptr<ActivityStaticData>> Datas;
};

ENG_RECORD(ActivityStaticDataList, ENG_FIELD(Datas))

} // namespace Game
