#pragma once

#include <vector>

#include "activities/data/BusinessActivityImage.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The event hub's button pictures, as "BusinessActivityImageHandler.QueryDatas" answers them.
class BusinessActivityImageDatas {
public:
    std::vector<BusinessActivityImage> Datas;
};
ENG_RECORD(BusinessActivityImageDatas, ENG_FIELD(Datas))

} // namespace Game
