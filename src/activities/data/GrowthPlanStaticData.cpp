/*
 * Keeps the growth plan rows in one process-wide table. RegisterParseEntry hands InitStaticData to
 * the design-table loader as the function that fills it, and the getters read the same table.
 */
#include "activities/data/GrowthPlanStaticData.h"

#include "content/StaticDataControl.h"
#include "content/StaticTable.h"

namespace Game {

ENG_RECORD_DEFINE(GrowthPlanStaticData, ENG_FIELD(ID), ENG_FIELD(Level), ENG_FIELD(RewardItem), ENG_FIELD(Count),
                  ENG_FIELD(Content))

namespace {
StaticTable<GrowthPlanStaticData>& GrowthPlanRows() {
    // Built on first use, so a caller running during static initialisation still finds it
    // constructed.
    static StaticTable<GrowthPlanStaticData> rows(GrowthPlanStaticData::TableName);
    return rows;
}
} // namespace

void GrowthPlanStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    GrowthPlanRows().Fill(inDataText, IsFouce);
}

bool GrowthPlanStaticData::RegisterParseEntry() {
    return StaticDataControl::RegisterParseEntry(TableName, &GrowthPlanStaticData::InitStaticData);
}

std::shared_ptr<GrowthPlanStaticData> GrowthPlanStaticData::GetStaticData(std::string_view inID) {
    return GrowthPlanRows().Find(inID);
}

const std::vector<std::shared_ptr<GrowthPlanStaticData>>& GrowthPlanStaticData::GetStaticDataList() {
    // Callers get a reference to a shared list, not a copy of their own.
    return GrowthPlanRows().Rows();
}

} // namespace Game
