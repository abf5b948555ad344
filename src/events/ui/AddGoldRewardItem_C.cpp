/*
 * Shows one reward's name and icon in the accumulated top-up C's list; it asks for no record,
 * since the claim and its marks belong to the panel.
 */
#include "events/ui/AddGoldRewardItem_C.h"

#include "engine/assets/BindByPath.h"
#include "items/ItemIconControl.h"

namespace Game {

void AddGoldRewardItem_C::Awake() {
    eng::BindByPath(*this);
}

void AddGoldRewardItem_C::SetData(const RewardItem& inData) {
    _RewardItem = inData;
    if (ItemInfo) ItemInfo->text = inData.ItemName();
    if (ItemIcon) ItemIcon->SetRewardItemIcon(inData);
}

ENG_RECORD_DEFINE(AddGoldRewardItem_C, ENG_LISTED_FIELDS(GC_ADD_GOLD_REWARD_ITEM_C_FIELDS))

} // namespace Game
