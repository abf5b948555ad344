#include "activities/data/PointActivityStaticData.h"

#include "content/DataTable.h"
#include "content/TableColumnCheck.h"
#include "core/RunState.h"
#include "engine/base/Log.h"

namespace Game {

ENG_RECORD_DEFINE(PointActivityStaticData, ENG_FIELD(ID), ENG_FIELD(Decrement), ENG_FIELD(Point), ENG_FIELD(ItemID),
                  ENG_FIELD(ItemNUM), ENG_FIELD(Tag))

namespace {
// The ladders belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kPointActivityEndsWithTheRun = RunState::AtNewRun(nullptr, &PointActivityStaticData::Clear);
} // namespace

std::map<std::string, std::map<int, std::shared_ptr<PointActivityStaticData>>, std::less<>>&
PointActivityStaticData::Ladders() {
    static std::map<std::string, std::map<int, std::shared_ptr<PointActivityStaticData>>, std::less<>> ladders;
    return ladders;
}

void PointActivityStaticData::InitStaticData(std::string_view text, bool force) {
    auto& ladders = Ladders();
    if (!ladders.empty() && !force) return;
    ladders.clear();
    const DataTable table = DataTable::View(text);
    if (TableColumnCheck::Active())
        TableColumnCheck::Check(TableName, table, eng::reflect::RecordOf<PointActivityStaticData>());
    for (auto& row : table.CreateDataObjectByTable<PointActivityStaticData>()) {
        if (!row || row->ID.empty()) continue;
        const auto [at, added] = ladders[row->ID].try_emplace(row->Point, row);
        if (!added)
            eng::log::Error("{}: activity {} has a second rung of {} points; the first one is kept", TableName, row->ID,
                            row->Point);
    }
}

void PointActivityStaticData::Clear() {
    Ladders().clear();
}

std::vector<std::shared_ptr<PointActivityStaticData>>
PointActivityStaticData::GetStaticDataList(std::string_view inActivityID) {
    std::vector<std::shared_ptr<PointActivityStaticData>> list;
    const auto it = Ladders().find(inActivityID);
    if (it == Ladders().end()) return list;
    for (const auto& [point, rung] : it->second)
        list.push_back(rung);
    return list;
}

std::shared_ptr<PointActivityStaticData> PointActivityStaticData::GetNextStaticData(std::string_view inActivityID,
                                                                                    int inPoint) {
    const auto list = GetStaticDataList(inActivityID);
    for (const auto& rung : list)
        if (rung->Point > inPoint) return rung;
    return list.empty() ? nullptr : list.back();
}

std::shared_ptr<PointActivityStaticData>
PointActivityStaticData::GetNextStaticDataWithTag(std::string_view inActivityID, int inPoint) {
    const auto list = GetStaticDataList(inActivityID);
    for (std::size_t k = 0; k < list.size(); ++k)
        if (list[k]->Tag && (list[k]->Point > inPoint || k + 1 == list.size())) return list[k];
    return nullptr;
}

std::shared_ptr<PointActivityStaticData> PointActivityStaticData::GetNowStaticData(std::string_view inActivityID,
                                                                                   int inPoint) {
    const auto list = GetStaticDataList(inActivityID);
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->Point < inPoint) return *it;
    return list.empty() ? nullptr : list.front();
}

} // namespace Game
