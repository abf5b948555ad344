/*
 * Shows one top-up setting and sends its claim. SetData draws the row from the table and record
 * the manager holds, and OnReceive uses the setting kept by the last SetData. When a claim
 * succeeds, the reply draws the row again, shows the items and has the panel renew its tab's red
 * point.
 */
#include "events/ui/AddGoldContinueItem.h"

#include <algorithm>

#include "core/ui/TopUpEventPanel.h"
#include "core/ui/UiText.h"
#include "engine/assets/BindByPath.h"
#include "engine/ui/Listen.h"
#include "events/data/EventRewardPopup.h"
#include "events/ui/AddGoldContinuePanel.h"
#include "items/ui/widgets/ItemListUIControl.h"

namespace Game {

void AddGoldContinueItem::Awake() {
    eng::BindByPath(*this);
    eng::ui::Listen(ReceiveButton, *this, &AddGoldContinueItem::OnReceive);
}

void AddGoldContinueItem::SetData(const AddGoldContinueData& inData) {
    // Kept before the early return below, since OnReceive needs the ID and the redraw needs the
    // whole setting.
    _AddGoldContinueData = inData;
    if (Day) Day->text = UiText::GetFormat("UI_AddGoldContinue_Day", inData.Day);
    AddGoldContinueManager* events = AddGoldContinuePanel::Events();
    // Without both the table and the record only the day text changes; rewards and marks keep
    // their state.
    if (!events || !events->Table.Held || !events->Record.Held) return;
    if (Game::ItemListUIControl* list = ItemListUIControl.Get()) {
        auto lines = inData.RewardItemDataList();
        list->SetItems(lines, true, 0);
    }
    const auto& claimed = events->Record.Held->RewardedIDs;
    if (Rewarded) Rewarded->SetActive(std::find(claimed.begin(), claimed.end(), inData.ID) != claimed.end());
    if (CanRewarded)
        CanRewarded->SetActive(
            AddGoldContinueManager::RewardCheck(inData.ID, *events->Table.Held, *events->Record.Held).empty());
}

void AddGoldContinueItem::OnReceive() {
    AddGoldContinueManager* events = AddGoldContinuePanel::Events();
    if (!events) return;
    events->Receive(_AddGoldContinueData.ID,
                    [self = eng::Ref<AddGoldContinueItem>(this)](std::shared_ptr<CreateItemResult> items) {
                        if (!items) return;
                        // Draws the setting the row holds now, which may differ from the claimed
                        // one if the list reused the cell while the reply was under way.
                        if (AddGoldContinueItem* row = self.Get()) row->SetData(row->_AddGoldContinueData);
                        ShowEventRewardPopup(items);
                        if (AddGoldContinuePanel* panel = AddGoldContinuePanel::Registered()) {
                            panel->gameObject().SetActive(true);
                            panel->RefreshToogle();
                        }
                    });
}

ENG_RECORD_DEFINE(AddGoldContinueItem, ENG_LISTED_FIELDS(GC_ADD_GOLD_CONTINUE_ITEM_FIELDS))

} // namespace Game
