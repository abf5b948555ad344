/*
 * Drives the accumulated top-up A's screen from the table and record its manager obtains. SetData
 * asks for the table first and for the record only when that table is current; the record's
 * arrival then writes the total and fills the rows. Drawing and the countdown read the manager's
 * held table, so they do nothing until there is one.
 */
#include "events/ui/AddGoldRewardPanel_A.h"

#include "core/ClientServices.h"
#include "core/VersionControlManager.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/UiText.h"
#include "events/ui/AddGoldRewardItem_A.h"
#include "events/ui/widgets/EventCountdown.h"

namespace Game {

void AddGoldRewardPanel_A::OnAwake() {
    ListCells(List.Get(), CellTemplate.Get(), &AddGoldRewardPanel_A::DisplayItem);
}

void AddGoldRewardPanel_A::SetData() {
    AddGoldRewardManager_A* events = Events();
    if (!events) return;
    // The answer reaches the panel through self and stops if the panel no longer exists.
    events->QueryAccumulateAddGoldTable_A([self = Self()](std::shared_ptr<AccumulateAddGoldTable_A> table) {
        AddGoldRewardPanel_A* panel = self.Get();
        if (!panel) return;
        if (!table || !table->CheckTime()) {
            panel->Hide();
            return;
        }
        MarkSeen(VersionControlManager::AddGold_A, *table);
        // The manager is looked up again because the answer may come after the one found above has
        // gone.
        if (AddGoldRewardManager_A* later = Events())
            later->QueryAccumulateAddGoldRecord_A(true, panel->Bind(&AddGoldRewardPanel_A::ShowRecord));
    });
}

void AddGoldRewardPanel_A::ShowRecord(std::shared_ptr<AccumulateAddGoldRecord> record) {
    AddGoldRewardManager_A* events = Events();
    if (!record || !events || !events->TableQuery.Held) return;
    if (AddGoldText) AddGoldText->text = UiText::GetFormat("UI_AddGoldGold", record->AccumulateAddGold);
    // The count comes from the same held list that DisplayItem indexes, which keeps the two in
    // step.
    ShowRows(List.Get(), events->TableQuery.Held->AllRewardItems.size());
}

void AddGoldRewardPanel_A::DisplayItem(eng::GameObject& inTransform, int inIndex) {
    AddGoldRewardManager_A* events = Events();
    if (events && events->TableQuery.Held)
        ShowRow<AddGoldRewardItem_A>(inTransform, inIndex, events->TableQuery.Held->AllRewardItems);
}

// Showing the panel again redraws it from the record without repeating the table query or its time
// check. Before the first table there is nothing to draw, and SetData does the filling.
void AddGoldRewardPanel_A::OnEnable() {
    AddGoldRewardManager_A* events = Events();
    if (events && events->TableQuery.Held)
        events->QueryAccumulateAddGoldRecord_A(false, Bind(&AddGoldRewardPanel_A::ShowRecord));
}

void AddGoldRewardPanel_A::OnDisable() {
    ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(LobbyRedPoint::AddGoldRewardA);
}

// Only rewrites the time left from the held table; whether the event is still open is decided in
// SetData.
void AddGoldRewardPanel_A::Update() {
    AddGoldRewardManager_A* events = Events();
    if (events && events->TableQuery.Held)
        EventCountdown::Write(events->TableQuery.Held->EndTime, EndTime_Day.Get(), EndTime_Hour.Get(),
                              EndTime_Min.Get(), EndTime_Sec.Get());
}

ENG_RECORD_DEFINE(AddGoldRewardPanel_A, ENG_LISTED_FIELDS(GC_ADD_GOLD_REWARD_PANEL_A_FIELDS))

} // namespace Game
