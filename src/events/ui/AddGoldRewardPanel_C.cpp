/*
 * Drives the accumulated top-up C's screen, where one button claims the whole list. SetData
 * obtains the table, closes the panel if it is missing or out of time, and then asks for the
 * record, from which ShowRecord sets the marks, the total and the rows. OnReceive tests the held
 * table and record, sends the claim and runs SetData again if items came back.
 */
#include "events/ui/AddGoldRewardPanel_C.h"

#include "core/ClientServices.h"
#include "core/MathHelper.h"
#include "core/VersionControlManager.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/ShowObject.h"
#include "core/ui/UiText.h"
#include "events/data/EventRewardPopup.h"
#include "events/ui/AddGoldRewardItem_C.h"
#include "events/ui/widgets/EventCountdown.h"

namespace Game {

namespace {

// Shared by the claim's answer and by closing the screen; it uses no panel, so it can run after
// the panel has gone.
void RefreshLobby() {
    ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(LobbyRedPoint::AddGoldRewardC);
}

} // namespace

void AddGoldRewardPanel_C::OnAwake() {
    ListCells(List.Get(), CellTemplate.Get(), &AddGoldRewardPanel_C::DisplayItem);
    Listen(ReceiveButton, &AddGoldRewardPanel_C::OnReceive);
}

void AddGoldRewardPanel_C::SetData() {
    AddGoldRewardManager_C* events = Events();
    if (!events) return;
    events->QueryTable(false, [self = Self()](std::shared_ptr<AccumulateAddGoldTable_BC> table) {
        AddGoldRewardPanel_C* panel = self.Get();
        if (!panel) return;
        if (!table || !table->CheckTime()) {
            panel->Hide();
            return;
        }
        MarkSeen(VersionControlManager::AddGold_C, *table);
        // Rounded down for the title only; ShowRecord compares the full target.
        if (panel->TitleGold) panel->TitleGold->text = std::to_string(MathHelper::FloorToInt(table->TargetValue));
        if (AddGoldRewardManager_C* later = Events())
            later->QueryRecord(true, panel->Bind(&AddGoldRewardPanel_C::ShowRecord));
    });
}

void AddGoldRewardPanel_C::ShowRecord(std::shared_ptr<AccumulateAddGoldRecord> record) {
    AddGoldRewardManager_C* events = Events();
    if (!record || !events || !events->TableQuery.Held) return;
    const AccumulateAddGoldTable_BC& table = *events->TableQuery.Held;
    const bool reached = table.TargetValue <= record->AccumulateAddGold;
    // The first two marks are opposites, and the third is added to the second instead of replacing
    // it. With a target of 300, a total of 299 shows only GoAddGoldObject, 300 unclaimed shows
    // only ComplatedObject, and 300 claimed shows ComplatedObject and ReceivedObject.
    Show(GoAddGoldObject, !reached);
    Show(ComplatedObject, reached);
    Show(ReceivedObject, reached && !record->RewardedIndexID.empty());
    if (AddGoldMoneyCount) AddGoldMoneyCount->text = UiText::GetFormat("UI_AddGoldGold", record->AccumulateAddGold);
    ShowRows(List.Get(), table.AllRewardItems.size());
}

void AddGoldRewardPanel_C::DisplayItem(eng::GameObject& inTransform, int inIndex) {
    AddGoldRewardManager_C* events = Events();
    if (events && events->TableQuery.Held)
        ShowRow<AddGoldRewardItem_C>(inTransform, inIndex, events->TableQuery.Held->AllRewardItems);
}

void AddGoldRewardPanel_C::OnReceive() {
    AddGoldRewardManager_C* events = Events();
    // ShowRecord does not switch ReceiveButton itself, so a press has to be tested here: below the
    // target or after a claim, nothing is sent. The held pointers are checked before they are
    // dereferenced.
    if (!events || !events->TableQuery.Held || !events->RecordQuery.Held ||
        !AddGoldSingleTargetEvent::ClaimOffered(*events->TableQuery.Held, *events->RecordQuery.Held))
        return;
    // No row is passed, because the claim covers the list as a whole.
    events->ReceiveReward([self = Self()](std::shared_ptr<CreateItemResult> items) {
        if (ShowEventRewardPopup(items))
            if (AddGoldRewardPanel_C* panel = self.Get()) panel->SetData();
        // Stands outside the condition on purpose: neither an answer without items nor a closed
        // panel skips it.
        RefreshLobby();
    });
}

void AddGoldRewardPanel_C::OnDisable() {
    RefreshLobby();
}

void AddGoldRewardPanel_C::Update() {
    AddGoldRewardManager_C* events = Events();
    if (events && events->TableQuery.Held)
        EventCountdown::Write(events->TableQuery.Held->EndTime, EndTime_Day.Get(), EndTime_Hour.Get(),
                              EndTime_Min.Get(), EndTime_Sec.Get());
}

ENG_RECORD_DEFINE(AddGoldRewardPanel_C, ENG_LISTED_FIELDS(GC_ADD_GOLD_REWARD_PANEL_C_FIELDS))

} // namespace Game
