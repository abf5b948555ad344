/*
 * Lists the growth plan's rows and scrolls to the one the player should look at next. SetData
 * sizes the list and OnToTarget refills it from the index TargetIndex computes. All of them, and
 * DisplayItem, read the same static list, so an index means the same row throughout.
 */
#include "activities/ui/GrowthPlanUIPanel.h"

#include <algorithm>

#include "activities/data/GrowthPlanStaticData.h"
#include "activities/ui/GrowthPlanItem.h"
#include "core/ClientServices.h"
#include "core/ui/LobbyLinks.h"
#include "engine/storage/StoredSettings.h"

namespace Game {

void GrowthPlanUIPanel::OnAwake() {
    ListCells(List.Get(), CellTemplate.Get(), &GrowthPlanUIPanel::DisplayItem);
}

void GrowthPlanUIPanel::SetData() {
    eng::StoredSettings::Instance().SetInt(CheckKey, 1);
    GrowthPlanManager* plan = Events();
    // The seen setting is already stored at this point, so a page without a record still counts as
    // seen.
    if (!plan || !plan->GrowthPlanRecord || !List) return;
    List->SetTotalCount(static_cast<int>(GrowthPlanStaticData::GetStaticDataList().size()));
    OnToTarget();
}

int GrowthPlanUIPanel::TargetIndex(const GrowthPlanRecord& inRecord) {
    const auto& rows = GrowthPlanStaticData::GetStaticDataList();
    const auto& claimed = inRecord.RewardedIDs;
    // With rows A, B, C and claimed ids A and C, the search stops at B and the index is 1. Null
    // rows are passed over but keep their place in the count.
    const auto first = std::find_if(rows.begin(), rows.end(), [&claimed](const auto& row) {
        return row && std::find(claimed.begin(), claimed.end(), row->ID) == claimed.end();
    });
    return first == rows.end() ? 0 : static_cast<int>(first - rows.begin());
}

void GrowthPlanUIPanel::OnToTarget() {
    GrowthPlanManager* plan = Events();
    if (!plan || !plan->GrowthPlanRecord || !List) return;
    List->RefillCells(TargetIndex(*plan->GrowthPlanRecord));
}

void GrowthPlanUIPanel::DisplayItem(eng::GameObject& inTransform, int inIndex) {
    const auto& rows = GrowthPlanStaticData::GetStaticDataList();
    // A null row still has an index in the list, so it is tested here as well; its cell is left
    // unchanged.
    if (inIndex < 0 || inIndex >= static_cast<int>(rows.size()) || !rows[static_cast<std::size_t>(inIndex)]) return;
    if (auto* row = inTransform.GetComponent<GrowthPlanItem>())
        row->SetData(rows[static_cast<std::size_t>(inIndex)]->ID);
}

void GrowthPlanUIPanel::OnDisable() {
    // By now SetData has stored the seen setting, so the refresh comes after that change.
    ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(LobbyRedPoint::GrowthPlan);
}

ENG_RECORD_DEFINE(GrowthPlanUIPanel, ENG_LISTED_FIELDS(GC_GROWTH_PLAN_UI_PANEL_FIELDS))

} // namespace Game
