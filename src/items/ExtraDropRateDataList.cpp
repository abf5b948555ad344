#include "items/ExtraDropRateDataList.h"

namespace Game {

std::vector<std::shared_ptr<ExtraDropRateData>> ExtraDropRateDataList::GetRunningDataList() const {
    std::vector<std::shared_ptr<ExtraDropRateData>> running;
    for (const auto& entry : List)
        if (entry && entry->InTime()) running.push_back(entry);
    return running;
}

} // namespace Game
