/*
 * Finds the role's exclusive steps that share the given item's ClassGroup, then compares them with
 * the account's inventory to set the two marks.
 */
#include "roles/ui/widgets/ExclusiveItem.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "equipment/data/EquipClassStaticData.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/ItemScreenServices.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"

namespace Game {

void ExclusiveItem::SetData(const std::string& roleId, const std::string& itemId) {
    AccountManager* account = ItemAccountModel::Current();
    const auto data = account ? account->AccountData : nullptr;
    // Returning here leaves the icon and both marks as they were.
    if (!data || !data->GetRoleDataByID(roleId)) return;
    if (Icon) ItemIconControl::GetItemIcon(ItemStaticData::GetStaticData(itemId), Icon.Get());

    std::vector<std::string> steps;
    if (const auto given = EquipClassStaticData::GetStaticData(itemId)) {
        for (const auto& stepId : EquipClassStaticData::GetExclusiveItems(roleId, false, -1)) {
            const auto step = EquipClassStaticData::GetStaticData(stepId);
            if (step && step->ClassGroup == given->ClassGroup) steps.push_back(stepId);
        }
    }
    // Starts from "nothing owned", which also stands when the item has no class row, since steps
    // is then empty.
    if (Disable) Disable->SetActive(true);
    if (Select) Select->SetActive(false);
    for (const auto& stepId : steps) {
        const auto* owned = account->ItemManager ? account->ItemManager->GetItemListByID(stepId) : nullptr;
        if (!owned || owned->empty()) continue;
        if (Disable) Disable->SetActive(false);
        // One copy worn by this role is enough; a copy worn by another role does not count. With
        // two owned steps, the first worn and the second not, Select ends off.
        const bool worn = std::any_of(owned->begin(), owned->end(),
                                      [&roleId](const auto& item) { return item && item->EquipRoleID == roleId; });
        if (Select) Select->SetActive(worn);
    }
}

ENG_RECORD_DEFINE(ExclusiveItem, ENG_LISTED_FIELDS(GC_EXCLUSIVE_ITEM_FIELDS))

} // namespace Game
