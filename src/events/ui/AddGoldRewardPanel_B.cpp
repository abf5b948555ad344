/*
 * Drives the accumulated top-up B's screen, where one target unlocks a choice among the rows.
 * SetData obtains the table, closes the panel if it is missing or out of time, writes the target
 * and then asks for the record. ShowRecord compares the two and sets the marks, the total and the
 * rows. The claim itself is sent by a row, which calls SetData here afterwards.
 */
#include "events/ui/AddGoldRewardPanel_B.h"

#include "core/ClientServices.h"
#include "core/MathHelper.h"
#include "core/VersionControlManager.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/ShowObject.h"
#include "core/ui/UiText.h"
#include "events/ui/AddGoldRewardItem_B.h"
#include "events/ui/widgets/EventCountdown.h"

namespace Game {

void AddGoldRewardPanel_B::OnAwake() {
    ListCells(List.Get(), CellTemplate.Get(), &AddGoldRewardPanel_B::DisplayItem);
}

void AddGoldRewardPanel_B::SetData() {
    AddGoldRewardManager_B* events = Events();
    if (!events) return;
    events->QueryTable(false, [self = Self()](std::shared_ptr<AccumulateAddGoldTable_BC> table) {
        AddGoldRewardPanel_B* panel = self.Get();
        if (!panel) return;
        if (!table || !table->CheckTime()) {
            panel->Hide();
            return;
        }
        MarkSeen(VersionControlManager::AddGold_B, *table);
        // The target is rounded down for display, so 100.9 would read 100, followed by the
        // localized text; the comparison in ShowRecord uses the unrounded value.
        if (panel->UI_AddGoldReward_B_Money)
            panel->UI_AddGoldReward_B_Money->text =
                std::to_string(MathHelper::FloorToInt(table->TargetValue)) + UiText::Get("UI_AddGoldReward_B_Money");
        if (AddGoldRewardManager_B* later = Events())
            later->QueryRecord(true, panel->Bind(&AddGoldRewardPanel_B::ShowRecord));
    });
}

void AddGoldRewardPanel_B::ShowRecord(std::shared_ptr<AccumulateAddGoldRecord> record) {
    AddGoldRewardManager_B* events = Events();
    // The answer carries only the record, so the table is taken from the manager, and without one
    // there is no target to compare with.
    if (!record || !events || !events->TableQuery.Held) return;
    const AccumulateAddGoldTable_BC& table = *events->TableQuery.Held;
    const bool reached = table.TargetValue <= record->AccumulateAddGold;
    // The two marks exclude each other. With a target of 300, a total of 299 shows neither; 300
    // with an empty RewardedIndexID shows the first, and once that is filled only the second
    // shows.
    Show(ComplatedObject, reached && record->RewardedIndexID.empty());
    Show(ReceivedObject, reached && !record->RewardedIndexID.empty());
    if (AccumulateAddGoldText)
        AccumulateAddGoldText->text = UiText::GetFormat("UI_AddGoldGold", record->AccumulateAddGold);
    ShowRows(List.Get(), table.AllRewardItems.size());
}

void AddGoldRewardPanel_B::DisplayItem(eng::GameObject& inTransform, int inIndex) {
    AddGoldRewardManager_B* events = Events();
    if (events && events->TableQuery.Held)
        ShowRow<AddGoldRewardItem_B>(inTransform, inIndex, events->TableQuery.Held->AllRewardItems);
}

// Claims made while the screen was open can change what the lobby should signal, so the red point
// is refreshed on leaving.
void AddGoldRewardPanel_B::OnDisable() {
    ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(LobbyRedPoint::AddGoldRewardB);
}

void AddGoldRewardPanel_B::Update() {
    AddGoldRewardManager_B* events = Events();
    if (events && events->TableQuery.Held)
        EventCountdown::Write(events->TableQuery.Held->EndTime, EndTime_Day.Get(), EndTime_Hour.Get(),
                              EndTime_Min.Get(), EndTime_Sec.Get());
}

ENG_RECORD_DEFINE(AddGoldRewardPanel_B, ENG_LISTED_FIELDS(GC_ADD_GOLD_REWARD_PANEL_B_FIELDS))

} // namespace Game
