#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "shops/data/StoreBannerData.h"

namespace Game {

// The reply of the banner query.
class StoreBannerList {
public:
    std::vector<std::shared_ptr<StoreBannerData>> List;
};

ENG_RECORD(StoreBannerList, ENG_FIELD(List))

} // namespace Game
