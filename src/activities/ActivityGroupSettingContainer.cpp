#include "activities/ActivityGroupSettingContainer.h"

#include "activities/ActivityStaticData.h"

namespace Game {

std::shared_ptr<ActivityStaticData>
ActivityGroupSettingContainer::GetFirstActivityByType(std::string_view inType) const {
    for (const auto& row : ActivityStaticData::StaticDataList())
        if (row && row->Type == inType && row->IsInTime()) return row;
    return nullptr;
}

} // namespace Game
