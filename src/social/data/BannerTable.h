#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "social/data/BannerData.h"

namespace Game {

// The reply of the banner query: the banners in display order.
class BannerTable {
public:
    std::vector<std::shared_ptr<BannerData>> AllBannerData;
};
ENG_RECORD(BannerTable, ENG_FIELD(AllBannerData))

} // namespace Game
