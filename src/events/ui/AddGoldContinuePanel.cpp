/*
 * Drives the continuous top-up screen through two queries in a row. SetData asks for the table,
 * hides the panel when the event is closed, and otherwise collects the daily amounts and asks for
 * the record; ShowRecord then sizes and fills both lists. The lists call the two DisplayItem
 * methods, which read _GoldOfDays and _AddGoldContinueDataList, so these must be set before a
 * refill. Choosing a tab replaces only the settings list, and Update keeps the countdown running.
 */
#include "events/ui/AddGoldContinuePanel.h"

#include "core/ClientServices.h"
#include "core/VersionControlManager.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/UiText.h"
#include "engine/ui/Toggle.h"
#include "events/ui/AddGoldContinueItem.h"
#include "events/ui/AddGoldContinueToogle.h"
#include "events/ui/widgets/EventCountdown.h"

namespace Game {

void AddGoldContinuePanel::OnAwake() {
    ListCells(ToogleList.Get(), ToogleTemplate.Get(), &AddGoldContinuePanel::DisplayItem_Toogle);
    ListCells(DataList.Get(), DataTemplate.Get(), &AddGoldContinuePanel::DisplayItem_Data);
}

void AddGoldContinuePanel::SetData() {
    // Emptied before the query, so that until the table arrives DisplayItem_Toogle rejects every
    // index instead of drawing old amounts.
    _GoldOfDays.clear();
    AddGoldContinueManager* events = Events();
    if (!events) return;
    // The reply holds a reference rather than the bare pointer, because the panel may be gone when
    // it arrives.
    events->QueryTable([self = Self()](std::shared_ptr<AddGoldContinueTable> table) {
        AddGoldContinuePanel* panel = self.Get();
        if (!panel) return;
        if (!table || !table->CheckTime()) {
            panel->Hide();
            return;
        }
        // Reached only for an open event, so a missing or closed table never marks the period as
        // seen.
        MarkSeen(VersionControlManager::AddGoldContinue, *table);
        panel->_GoldOfDays = table->GoldOfDays();
        // Must be set before the record is asked for: ShowRecord refills the tabs, and each tab
        // compares its amount with this one to decide whether it is selected.
        if (!panel->_GoldOfDays.empty()) panel->_NowSelectGoldOfDay = panel->_GoldOfDays.front();
        // The manager is fetched again, since the one found before the query may no longer be
        // there when the reply runs.
        if (AddGoldContinueManager* later = Events())
            later->QueryRecord(false, panel->Bind(&AddGoldContinuePanel::ShowRecord));
    });
}

void AddGoldContinuePanel::ShowRecord(std::shared_ptr<AddGoldContinueRecord> record) {
    AddGoldContinueManager* events = Events();
    if (!record || !events || !events->Table.Held) return;
    if (TodayAddGold) TodayAddGold->text = UiText::GetFormat("UI_AddGoldContinue_TodayGold", events->TodayAddGold());
    std::string shown;
    if (_NowFocusAddGoldContinueToogle)
        shown = _NowFocusAddGoldContinueToogle->AddGold;
    else if (!_GoldOfDays.empty())
        shown = _GoldOfDays.front();
    _AddGoldContinueDataList = events->Table.Held->SettingsOfGold(shown);
    // The totals come before Refill, so that the cells are drawn for the new number of entries.
    if (ToogleList) ToogleList->SetTotalCount(static_cast<int>(_GoldOfDays.size()));
    if (DataList) DataList->SetTotalCount(static_cast<int>(_AddGoldContinueDataList.size()));
    Refill();
}

// Draws both lists again from their first entry without changing their totals, so a caller whose
// data changed in size must set those first.
void AddGoldContinuePanel::Refill() {
    if (ToogleList) ToogleList->RefillCellsNow(0);
    if (DataList) DataList->RefillCellsNow(0);
}

void AddGoldContinuePanel::OnEnable() {
    AddGoldContinueManager* events = Events();
    // Without a held record there is nothing to draw yet; the first fill then comes from SetData
    // and ShowRecord.
    if (!events || !events->Record.Held) return;
    Refill();
    if (TodayAddGold) TodayAddGold->text = UiText::GetFormat("UI_AddGoldGold", events->TodayAddGold());
}

void AddGoldContinuePanel::DisplayItem_Toogle(eng::GameObject& inObject, int inIndex) {
    auto* tab = inObject.GetComponent<AddGoldContinueToogle>();
    if (!tab || inIndex < 0 || inIndex >= static_cast<int>(_GoldOfDays.size())) return;
    const std::string& gold = _GoldOfDays[static_cast<std::size_t>(inIndex)];
    tab->SetData(gold);
    // Set on every draw because cells are reused. The tab keeps only a reference to the panel, so
    // a click after the panel is destroyed does nothing.
    tab->onClick = [self = Self()](AddGoldContinueToogle* chosen) {
        if (AddGoldContinuePanel* panel = self.Get()) panel->OnToogle(chosen);
    };
    const bool selected = gold == _NowSelectGoldOfDay;
    if (tab->Select) tab->Select->SetActive(selected);
    // Set without notifying, because a notification would reach OnToogle and make a mere redraw
    // act like a choice by the player.
    if (auto* toggle = inObject.GetComponent<eng::ui::Toggle>()) toggle->SetIsOnWithoutNotify(selected);
}

void AddGoldContinuePanel::DisplayItem_Data(eng::GameObject& inObject, int inIndex) {
    ShowRow<AddGoldContinueItem>(inObject, inIndex, _AddGoldContinueDataList);
}

void AddGoldContinuePanel::OnToogle(AddGoldContinueToogle* inToogleObject) {
    AddGoldContinueManager* events = Events();
    if (!inToogleObject || !events || !events->Table.Held) return;
    _NowFocusAddGoldContinueToogle = eng::Ref<AddGoldContinueToogle>(inToogleObject);
    if (inToogleObject->Select) inToogleObject->Select->SetActive(true);
    _NowSelectGoldOfDay = inToogleObject->AddGold;
    _AddGoldContinueDataList = events->Table.Held->SettingsOfGold(_NowSelectGoldOfDay);
    // The tab list is left alone here, so the tabs keep their cells and scroll position while the
    // new amount's settings are shown from the first.
    if (DataList) {
        DataList->SetTotalCount(static_cast<int>(_AddGoldContinueDataList.size()));
        DataList->RefillCellsNow(0);
    }
}

void AddGoldContinuePanel::RefreshToogle() {
    // Does nothing until OnToogle has stored a tab. AddGoldContinueItem calls this after a
    // successful claim, which may have used up the last reward of the amount.
    if (_NowFocusAddGoldContinueToogle) _NowFocusAddGoldContinueToogle->RefreshRemind();
}

void AddGoldContinuePanel::OnDisable() {
    // Claims made while the panel was open can change whether the lobby still has something to
    // point at, so its mark is worked out again on closing.
    ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(LobbyRedPoint::AddGoldContinue);
}

void AddGoldContinuePanel::Update() {
    AddGoldContinueManager* events = Events();
    // Runs each frame; while no table is held the countdown texts keep what they last showed.
    if (events && events->Table.Held)
        EventCountdown::Write(events->Table.Held->EndTime, EndTime_Day.Get(), EndTime_Hour.Get(), EndTime_Min.Get(),
                              EndTime_Sec.Get());
}

ENG_RECORD_DEFINE(AddGoldContinuePanel, ENG_FIELD(_NowSelectGoldOfDay),
                  ENG_LISTED_FIELDS(GC_ADD_GOLD_CONTINUE_PANEL_FIELDS))

} // namespace Game
