/*
 * Fills one reward of the accumulated top-up B and sends the choice of it. SetData draws the item
 * and asks for the record, which ShowRecord combines with the table held by the manager. The
 * target belongs to that table and not to the row, so no button shows until a table is held.
 * OnReceive repeats the offer test before it sends anything.
 */
#include "events/ui/AddGoldRewardItem_B.h"

#include "core/ClientServices.h"
#include "core/ui/LobbyLinks.h"
#include "engine/assets/BindByPath.h"
#include "engine/ui/Listen.h"
#include "events/data/EventRewardPopup.h"
#include "events/ui/AddGoldRewardPanel_B.h"
#include "items/ItemIconControl.h"

namespace Game {

namespace {

void ShowControl(eng::Component* control, bool shown) {
    if (control) control->gameObject().SetActive(shown);
}

} // namespace

void AddGoldRewardItem_B::Awake() {
    eng::BindByPath(*this);
    eng::ui::Listen(Receive, *this, &AddGoldRewardItem_B::OnReceive);
}

void AddGoldRewardItem_B::SetData(const RewardItem& inData) {
    // Kept for the mark and the claim, which both run later. The refill after a claim passes this
    // same field back in, so it must not be reset before the copy.
    _RewardItem = inData;
    if (ItemInfo) ItemInfo->text = inData.ItemName();
    if (ItemIcon) ItemIcon->SetRewardItemIcon(inData);
    AddGoldRewardManager_B* events = AddGoldRewardPanel_B::Events();
    if (!events) return;
    events->QueryRecord(false,
                        [self = eng::Ref<AddGoldRewardItem_B>(this)](std::shared_ptr<AccumulateAddGoldRecord> record) {
                            if (AddGoldRewardItem_B* row = self.Get(); row && record) row->ShowRecord(*record);
                        });
}

// The mark is tested with this row's reward, while the offer is tested with the table and record
// alone. Rows drawn from the same table and record therefore show or hide their buttons together,
// but the mark can differ from row to row.
void AddGoldRewardItem_B::ShowRecord(const AccumulateAddGoldRecord& record) {
    AddGoldRewardManager_B* events = AddGoldRewardPanel_B::Events();
    ShowControl(Rewarded.Get(), AddGoldSingleTargetEvent::IsClaimed(_RewardItem, record));
    ShowControl(Receive.Get(), events && events->TableQuery.Held &&
                                   AddGoldSingleTargetEvent::ClaimOffered(*events->TableQuery.Held, record));
}

void AddGoldRewardItem_B::OnReceive() {
    AddGoldRewardManager_B* events = AddGoldRewardPanel_B::Events();
    // Tests what the manager holds at the moment of the press, not what the row was drawn from, so
    // a button left from an earlier drawing sends nothing once the offer has gone. The null checks
    // must stay ahead of the dereferences.
    if (!events || !events->TableQuery.Held || !events->RecordQuery.Held ||
        !AddGoldSingleTargetEvent::ClaimOffered(*events->TableQuery.Held, *events->RecordQuery.Held))
        return;
    events->ReceiveReward(
        _RewardItem, [self = eng::Ref<AddGoldRewardItem_B>(this)](std::shared_ptr<CreateItemResult> items) {
            if (!ShowEventRewardPopup(items)) return;
            if (AddGoldRewardItem_B* row = self.Get()) row->SetData(row->_RewardItem);
            if (AddGoldRewardPanel_B* panel = AddGoldRewardPanel_B::Registered()) panel->SetData();
            ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(LobbyRedPoint::AddGoldRewardB);
        });
}

ENG_RECORD_DEFINE(AddGoldRewardItem_B, ENG_LISTED_FIELDS(GC_ADD_GOLD_REWARD_ITEM_B_FIELDS))

} // namespace Game
