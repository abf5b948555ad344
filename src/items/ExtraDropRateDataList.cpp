/*
 * Picks the events whose own InTime check passes at the moment of the call; null entries are
 * skipped, and the result shares the entries with List.
 */
#include "items/ExtraDropRateDataList.h"

namespace Game {

std::vector<std::shared_ptr<ExtraDropRateData>> ExtraDropRateDataList::GetRunningDataList() const {
    std::vector<std::shared_ptr<ExtraDropRateData>> running;
    for (const auto& entry : List)
        if (entry && entry->InTime()) running.push_back(entry);
    return running;
}

ENG_RECORD_DEFINE(ExtraDropRateDataList, ENG_FIELD(QueryCD), ENG_FIELD(NextQuery), ENG_FIELD(List))

} // namespace Game
