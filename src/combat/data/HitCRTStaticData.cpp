#include "combat/data/HitCRTStaticData.h"

#include <algorithm>

#include "content/StaticList.h"
#include "core/RunState.h"

namespace Game {

ENG_RECORD_DEFINE(HitCRTStaticData, ENG_FIELD(HitCount), ENG_FIELD(Status_ID), ENG_FIELD(HitText))

namespace {

struct ComboMaps {
    std::map<int, std::shared_ptr<HitCRTStaticData>> rows;
    std::map<int, std::string> statuses;
    int maxCount = 0;
};

// The maps belong to the run, as the rows they are built from: a new run (RunState) starts without them.
ComboMaps& Maps() {
    static ComboMaps maps;
    [[maybe_unused]] static const bool registered = RunState::AtNewRun(&maps, [] { maps = ComboMaps{}; });
    return maps;
}

// The rows in file order, rows of equal HitCount apart.
StaticList<HitCRTStaticData>& ComboRows() {
    static StaticList<HitCRTStaticData> list("StaticData/HitCRT");
    return list;
}

int Clamp(int count) {
    return std::min(count, Maps().maxCount);
}

} // namespace

void HitCRTStaticData::InitStaticData(std::string_view text, bool force) {
    ComboMaps& maps = Maps();
    if (!maps.rows.empty() && !force) return;
    ComboRows().Fill(text, true);
    maps = ComboMaps{};
    // Walk the rows with a running count that never goes back: each row fills the counts up to its threshold
    // with itself and the previous row's status.
    int k = 0;
    std::string previousStatus;
    std::shared_ptr<HitCRTStaticData> previous;
    for (const auto& row : ComboRows().Rows()) {
        for (; k < row->HitCount; ++k) {
            maps.statuses[k] = previousStatus;
            if (previous) maps.rows[k] = row;
        }
        previousStatus = row->Status_ID;
        maps.maxCount = row->HitCount;
        previous = row;
    }
}

std::shared_ptr<HitCRTStaticData> HitCRTStaticData::GetStaticData(int count) {
    auto it = Maps().rows.find(Clamp(count));
    return it == Maps().rows.end() ? nullptr : it->second;
}

std::optional<std::string> HitCRTStaticData::GetHitCountStatusID(int count) {
    auto it = Maps().statuses.find(Clamp(count));
    if (it == Maps().statuses.end()) return std::nullopt;
    return it->second;
}

int HitCRTStaticData::MaxCount() {
    return Maps().maxCount;
}

const std::map<int, std::shared_ptr<HitCRTStaticData>>& HitCRTStaticData::s_StaticDataMap() {
    return Maps().rows;
}

const std::map<int, std::string>& HitCRTStaticData::s_StatusIDMap() {
    return Maps().statuses;
}

} // namespace Game
