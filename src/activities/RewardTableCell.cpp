#include "activities/RewardTableCell.h"

#include "account/model/AccountManager.h"
#include "activities/BusinessActivityManager.h"
#include "activities/data/RewardItems.h"
#include "core/model/GameControl.h"
#include "engine/core/GameObject.h"
#include "items/ItemIconControl.h"

namespace Game {

void ShowRewardTableRow(eng::GameObject& cell, const std::string& tableId, int index) {
    AccountManager* account = GameControl::HeldAccountManager();
    if (!account || !account->BusinessActivityManager) return;
    const auto& tables = account->BusinessActivityManager->ActivityRweardTables;
    const auto found = tables.find(tableId);
    if (found == tables.end() || !found->second) return;
    const auto& rows = found->second->AllRewardItems;
    if (index < 0 || index >= static_cast<int>(rows.size())) return;
    auto* icon = cell.GetComponentInChildren<ItemIconControl>(true);
    if (!icon) return;
    icon->SetRewardItemIcon(rows[static_cast<std::size_t>(index)]);
    icon->SetOnClick(&ItemIconControl::OnShowItemInfo);
}

} // namespace Game
