/*
 * Answers which carnival reward a count of finished quests has earned and which step comes next.
 * Both lookups first gather the version's rows in table order through StepsOf, then scan them
 * without sorting, so their results depend on the rows rising in ComplateCount. InitStaticData
 * fills the shared table they read.
 */
#include "activities/data/CarnivalRewardStaticData.h"

#include <string>
#include <vector>

#include "content/StaticTable.h"

namespace Game {

ENG_RECORD_DEFINE(CarnivalRewardStaticData, ENG_FIELD(VersionControl), ENG_FIELD(ComplateCount), ENG_FIELD(Drop))

namespace {

// Keyed by version and step count: a later row of the same step replaces the earlier in its place.
StaticTable<CarnivalRewardStaticData>& Rows() {
    static StaticTable<CarnivalRewardStaticData> rows(
        std::string(CarnivalRewardStaticData::TableName), [](const CarnivalRewardStaticData& row) {
            return row.VersionControl + '|' + std::to_string(row.ComplateCount);
        });
    return rows;
}

std::vector<std::shared_ptr<CarnivalRewardStaticData>> StepsOf(std::string_view version) {
    std::vector<std::shared_ptr<CarnivalRewardStaticData>> steps;
    for (const auto& row : Rows().Rows())
        if (row && row->VersionControl == version) steps.push_back(row);
    return steps;
}

} // namespace

void CarnivalRewardStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    Rows().Fill(inDataText, IsFouce);
}

std::string CarnivalRewardStaticData::GetReward(std::string_view inVersionID, int inCount) {
    std::string drop;
    // There is no early exit, so the last matching step wins. With steps 5, 10 and 20, a count of
    // 12 passes 5, then 10, and returns the drop of 10.
    for (const auto& step : StepsOf(inVersionID))
        if (step->ComplateCount <= inCount) drop = step->Drop;
    return drop;
}

std::shared_ptr<CarnivalRewardStaticData> CarnivalRewardStaticData::GetNextReward(std::string_view inVersionID,
                                                                                  int inCount) {
    const auto steps = StepsOf(inVersionID);
    // The comparison is strict: with steps 5, 10 and 20, a count of 10 gives 20. A count of 25
    // finds none and falls back to 20, so a returned step may already be reached.
    for (const auto& step : steps)
        if (step->ComplateCount > inCount) return step;
    return steps.empty() ? nullptr : steps.back();
}

} // namespace Game
