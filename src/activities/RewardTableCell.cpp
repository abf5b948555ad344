/*
 * Finds a row in a held reward table and shows it in a cell's icon. Each check that fails returns
 * before the cell is touched, so the cell keeps what it showed before.
 */
#include "activities/RewardTableCell.h"

#include "activities/BusinessActivityManager.h"
#include "activities/data/RewardItems.h"
#include "engine/core/GameObject.h"
#include "items/ItemIconControl.h"

namespace Game {

void ShowRewardTableRow(eng::GameObject& cell, const BusinessActivityManager* activities, const std::string& tableId,
                        int index) {
    if (!activities) return;
    const auto& tables = activities->ActivityRweardTables;
    const auto found = tables.find(tableId);
    if (found == tables.end() || !found->second) return;
    const auto& rows = found->second->AllRewardItems;
    // With three rows, 0 to 2 pass; the size is cast to int so that both sides compare as signed.
    if (index < 0 || index >= static_cast<int>(rows.size())) return;
    auto* icon = cell.GetComponentInChildren<ItemIconControl>(true);
    if (!icon) return;
    icon->SetRewardItemIcon(rows[static_cast<std::size_t>(index)]);
    icon->SetOnClick(&ItemIconControl::OnShowItemInfo);
}

} // namespace Game
