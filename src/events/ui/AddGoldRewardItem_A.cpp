/*
 * Fills one reward row of the accumulated top-up A and sends its claim. SetData draws the item and
 * target at once, and the record's arrival then settles the button and the claimed mark. The row
 * keeps its own copy of the data, which it later compares with the record and hands to the claim.
 */
#include "events/ui/AddGoldRewardItem_A.h"

#include "core/ClientServices.h"
#include "core/VersionControlManager.h"
#include "core/ui/LobbyLinks.h"
#include "engine/assets/BindByPath.h"
#include "engine/ui/Listen.h"
#include "events/data/EventRewardPopup.h"
#include "events/ui/AddGoldRewardPanel_A.h"
#include "items/ItemIconControl.h"

namespace Game {

namespace {

void Show(eng::Component* control, bool shown) {
    if (control) control->gameObject().SetActive(shown);
}

} // namespace

void AddGoldRewardItem_A::Awake() {
    eng::BindByPath(*this);
    eng::ui::Listen(GoRewardButton, *this, &AddGoldRewardItem_A::OnReceive);
}

void AddGoldRewardItem_A::SetData(const AccumulateAddGoldRewatdItem_A& inData) {
    // Copied before the query because ShowRecord judges the answer by _Data. After a claim inData
    // is _Data itself, so the field must not be cleared before this assignment.
    _Data = inData;
    if (ItemInfo) ItemInfo->text = inData.RewardItem.ItemName();
    // The cast cuts any fraction from the label only; ShowRecord compares the full value.
    if (AddGoldText) AddGoldText->text = std::to_string(static_cast<int>(inData.TargetValue));
    if (ItemIcon) ItemIcon->SetRewardItemIcon(inData.RewardItem);
    AddGoldRewardManager_A* events = AddGoldRewardPanel_A::Events();
    if (!events) return;
    events->QueryAccumulateAddGoldRecord_A(
        false, [self = eng::Ref<AddGoldRewardItem_A>(this)](std::shared_ptr<AccumulateAddGoldRecord> record) {
            if (AddGoldRewardItem_A* row = self.Get(); row && record) row->ShowRecord(*record);
        });
}

// Reads _Data as it is when the answer arrives, so a row refilled in the meantime is judged by its
// new target. Reaching the target exactly is enough: with a target of 100, a total of 99 hides the
// button and 100 shows it.
void AddGoldRewardItem_A::ShowRecord(const AccumulateAddGoldRecord& record) {
    Show(GoRewardButton.Get(), record.AccumulateAddGold >= _Data.TargetValue);
    Show(Rewarded.Get(), AddGoldRewardManager_A::IsClaimed(_Data, record));
}

void AddGoldRewardItem_A::OnReceive() {
    AddGoldRewardManager_A* events = AddGoldRewardPanel_A::Events();
    if (!events) return;
    events->ReceiveReward(_Data, [self = eng::Ref<AddGoldRewardItem_A>(this)](std::shared_ptr<CreateItemResult> items) {
        if (!ShowEventRewardPopup(items)) return;
        // The row may be gone by now; the panel and the lobby are refreshed all the same.
        if (AddGoldRewardItem_A* row = self.Get()) row->SetData(row->_Data);
        if (AddGoldRewardPanel_A* panel = AddGoldRewardPanel_A::Registered()) panel->SetData();
        ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(LobbyRedPoint::AddGoldRewardA);
    });
}

ENG_RECORD_DEFINE(AddGoldRewardItem_A, ENG_LISTED_FIELDS(GC_ADD_GOLD_REWARD_ITEM_A_FIELDS))

} // namespace Game
