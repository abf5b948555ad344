/*
 * Keeps a ladder of point rungs for each activity and finds the rung before or after a score.
 * InitStaticData filters the rows and then sorts them by points. The lookups take an activity's
 * ladder through GetStaticDataList and rely on that order, scanning from one end and stopping at
 * the first match.
 */
#include "activities/data/PointActivityStaticData.h"

#include "content/StaticList.h"
#include "engine/base/Log.h"

namespace Game {

ENG_RECORD_DEFINE(PointActivityStaticData, ENG_FIELD(ID), ENG_FIELD(Decrement), ENG_FIELD(Point), ENG_FIELD(ItemID),
                  ENG_FIELD(ItemNUM), ENG_FIELD(Tag))

namespace {
// The rungs, by points, grouped by activity: a ladder per activity.
StaticList<PointActivityStaticData>& PointLadders() {
    static StaticList<PointActivityStaticData> list(PointActivityStaticData::TableName,
                                                    [](const PointActivityStaticData& row) { return row.ID; });
    return list;
}
} // namespace

void PointActivityStaticData::InitStaticData(std::string_view text, bool force) {
    auto& list = PointLadders();
    // The callback decides row by row: true keeps the row, false drops it. The duplicate check
    // searches the same list that is being filled.
    const bool filled = list.Fill(text, force, [&list](const std::shared_ptr<PointActivityStaticData>& row) {
        if (row->ID.empty()) return false;
        const int point = row->Point;
        if (!list.FindFirst(row->ID, [point](const PointActivityStaticData& rung) { return rung.Point == point; }))
            return true;
        eng::log::Error("{}: activity {} has a second rung of {} points; the first one is kept", TableName, row->ID,
                        row->Point);
        return false;
    });
    // Sorting is skipped when Fill reports false. Without this step the scans below would return
    // the first match in table order instead of the nearest rung.
    if (filled)
        list.StableSort(
            [](const PointActivityStaticData& a, const PointActivityStaticData& b) { return a.Point < b.Point; });
}

void PointActivityStaticData::Clear() {
    PointLadders().Clear();
}

std::vector<std::shared_ptr<PointActivityStaticData>>
PointActivityStaticData::GetStaticDataList(std::string_view inActivityID) {
    return PointLadders().RowsOf(inActivityID);
}

std::shared_ptr<PointActivityStaticData> PointActivityStaticData::GetNextStaticData(std::string_view inActivityID,
                                                                                    int inPoint) {
    const auto list = GetStaticDataList(inActivityID);
    // With rungs 10, 20 and 30, a score of 20 gives 30, and so does 35 through the fallback to the
    // last rung.
    for (const auto& rung : list)
        if (rung->Point > inPoint) return rung;
    return list.empty() ? nullptr : list.back();
}

std::shared_ptr<PointActivityStaticData>
PointActivityStaticData::GetNextStaticDataWithTag(std::string_view inActivityID, int inPoint) {
    const auto list = GetStaticDataList(inActivityID);
    // The highest rung gets no fallback unless it is tagged. With rungs 10, 20 (tagged) and 30
    // (untagged), a score of 5 gives 20, but a score of 20 gives null.
    for (std::size_t k = 0; k < list.size(); ++k)
        if (list[k]->Tag && (list[k]->Point > inPoint || k + 1 == list.size())) return list[k];
    return nullptr;
}

std::shared_ptr<PointActivityStaticData> PointActivityStaticData::GetNowStaticData(std::string_view inActivityID,
                                                                                   int inPoint) {
    const auto list = GetStaticDataList(inActivityID);
    // Walks down from the highest rung, so the first one below the score is the nearest. With
    // rungs 10, 20 and 30, a score of 20 gives 10; a score of 10 has none below it and also gives
    // 10.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->Point < inPoint) return *it;
    return list.empty() ? nullptr : list.front();
}

} // namespace Game
