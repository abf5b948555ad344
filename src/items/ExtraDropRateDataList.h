#pragma once

#include <memory>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"
#include "items/data/ExtraDropRateData.h"

namespace Game {

// The extra-drop rate events, with the query spacing a later fetch would use (nothing fetches them yet).
class ExtraDropRateDataList {
public:
    float QueryCD = 270;
    eng::DateTime NextQuery = eng::DateTime::MinValue;
    std::vector<std::shared_ptr<ExtraDropRateData>> List;

    // The entries running now, in list order.
    std::vector<std::shared_ptr<ExtraDropRateData>> GetRunningDataList() const;
};

ENG_RECORD_DECLARE(ExtraDropRateDataList)

} // namespace Game
