/*
 * Shows one reward step of the gold-spending event and claims it. SetData stores the step and
 * Refresh draws it, taking the claim state from the record held by the event that
 * CostGoldRewardPanel has chosen. OnReceive sends the claim to that event and draws the row again
 * after a successful answer.
 */
#include "activities/ui/CostGoldRewardItem.h"

#include <string>

#include "activities/ui/ActivityListPanel.h"
#include "activities/ui/CostGoldRewardPanel.h"
#include "core/ClientServices.h"
#include "core/ui/LobbyLinks.h"
#include "engine/assets/BindByPath.h"
#include "engine/ui/Listen.h"
#include "events/data/EventRewardPopup.h"
#include "items/ItemIconControl.h"

namespace Game {

void CostGoldRewardItem::Awake() {
    // Binding comes first, so that ReceiveObejct is filled in by the time Listen uses it.
    eng::BindByPath(*this);
    eng::ui::Listen(ReceiveObejct, *this, &CostGoldRewardItem::OnReceive);
}

void CostGoldRewardItem::SetData(const AccumulateCostGoldReward& inData) {
    _Data = inData;
    Refresh();
}

void CostGoldRewardItem::Refresh() {
    if (!_Data || !_Data->RewardItem.ItemStaticData()) return;
    if (ItemIcon) ItemIcon->SetRewardItemIcon(_Data->RewardItem);
    if (ItemInfo) ItemInfo->text = _Data->RewardItem.ShownName();
    if (TargetGold) TargetGold->text = std::to_string(_Data->TargetValue);
    CostGoldRewardEvent* events = CostGoldRewardPanel::ChosenEvent();
    const auto& record = events ? events->RecordQuery.Held : nullptr;
    // Icon, name and target need only the step, so they are drawn above this check. Without a
    // record the claim button and the claimed mark keep their present state.
    if (!record) return;
    if (ReceiveObejct) ReceiveObejct->SetActive(record->CanClaim(*_Data));
    if (RewardedObject) RewardedObject->SetActive(record->IsClaimed(*_Data));
}

void CostGoldRewardItem::OnReceive() {
    CostGoldRewardEvent* events = CostGoldRewardPanel::ChosenEvent();
    if (!events || !_Data) return;
    // The row is held through a Ref because it may be gone when the answer comes. The popup and
    // the red point don't depend on it, so they are handled even then; a false result from the
    // popup call ends the step before any redraw.
    events->Receive(*_Data, [self = eng::Ref<CostGoldRewardItem>(this)](std::shared_ptr<CreateItemResult> items) {
        if (!ShowEventRewardPopup(items)) return;
        if (CostGoldRewardItem* row = self.Get()) row->Refresh();
        if (ActivityListPanel::IsShow())
            ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(LobbyRedPoint::CostGoldReward);
    });
}

ENG_RECORD_DEFINE(CostGoldRewardItem, ENG_LISTED_FIELDS(GC_COST_GOLD_REWARD_ITEM_FIELDS))

} // namespace Game
