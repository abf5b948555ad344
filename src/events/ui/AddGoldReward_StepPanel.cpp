/*
 * Fills the panel in two requests: the table first, then the record, whose reply draws the tabs
 * and selects a step. The table stays with the manager and is looked up again by each method that
 * draws, while the panel itself keeps the key of the selected step. That key ties the parts
 * together: the tabs compare themselves with it for their mark, and the reward cells find their
 * step through it. A tap on a tab comes back through the tab's callback into the same selection
 * method that the first fill uses.
 */
#include "events/ui/AddGoldReward_StepPanel.h"

#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/VersionControlManager.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/UiText.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "events/ui/AddGoldReward_StepItem.h"
#include "events/ui/AddGoldReward_StepTab.h"
#include "events/ui/widgets/EventCountdown.h"

namespace Game {

// The pointer is borrowed from the manager's shared table, so callers fetch it anew and do not
// store it; a stored one could dangle once the manager holds another table.
const AddGoldRewardTable_Step* AddGoldReward_StepPanel::HeldTable() {
    AddGoldRewardManager_Step* events = Events();
    return events ? events->TableQuery.Held.get() : nullptr;
}

void AddGoldReward_StepPanel::OnAwake() {
    ListCells(TabList.Get(), TabTemplate.Get(), &AddGoldReward_StepPanel::DisplayTab);
    ListCells(ItemList.Get(), ItemTemplate.Get(), &AddGoldReward_StepPanel::DisplayItems);
}

void AddGoldReward_StepPanel::SetData() {
    AddGoldRewardManager_Step* events = Events();
    if (!events) return;
    // The reply may come after the panel is gone, so the lambda keeps a handle and tests it
    // instead of capturing the raw pointer.
    events->QueryTable(false, [self = Self()](std::shared_ptr<AddGoldRewardTable_Step> table) {
        AddGoldReward_StepPanel* panel = self.Get();
        if (!panel || !table) return;
        MarkSeen(VersionControlManager::AddGoldReward_Step, *table);
        // The record is asked for from inside the table's reply because ShowRecord needs a held
        // table and returns without drawing when there is none.
        if (AddGoldRewardManager_Step* later = Events())
            later->QueryRecord(true, panel->Bind(&AddGoldReward_StepPanel::ShowRecord));
    });
}

void AddGoldReward_StepPanel::ShowRecord(std::shared_ptr<AddGoldRewardRecord_Step> record) {
    const AddGoldRewardTable_Step* table = HeldTable();
    if (!record || !table) return;
    // The key has to be set before the tabs are filled, since DisplayTab compares with it. A key
    // left from an earlier opening is kept.
    if (_NowSelectTargetValue.empty() && !table->StepDatas.empty())
        _NowSelectTargetValue = AddGoldRewardManager_Step::StepKey(table->StepDatas.front().TargetValue);
    if (AddGoldNowValue) AddGoldNowValue->text = UiText::GetFormat("UI_AddGoldGold", record->AccumulateAddGold);
    if (eng::ui::RecyclingList* tabs = TabList.Get()) {
        tabs->SetTotalCount(static_cast<int>(table->StepDatas.size()));
        tabs->RefillCellsNow(0);
    }
    // Runs even when the key did not change: this call fills the reward list and writes the
    // target, which the tab refill above does not do.
    OnTabSelect(_NowSelectTargetValue);
}

void AddGoldReward_StepPanel::OnTabSelect(const std::string& inTargetValue) {
    const AddGoldRewardTable_Step* table = HeldTable();
    if (!table) return;
    const AddGoldRewardItem_Step* step = AddGoldRewardManager_Step::FindStep(*table, inTargetValue);
    if (!step) return;
    // Stores the key built from the found step, not the argument, so that it has the same form as
    // the keys DisplayTab hands to the tabs.
    _NowSelectTargetValue = AddGoldRewardManager_Step::StepKey(step->TargetValue);
    if (AddGoldTargetValue) AddGoldTargetValue->text = _NowSelectTargetValue;
    // A picture that cannot be decoded also leaves the current one in place.
    if (!step->BackgroundImage.empty() && BackgroundImage)
        if (auto picture = EngineHelper::Base64ToTexture(step->BackgroundImage)) BackgroundImage->texture = picture;
    // This reaches the cells that exist now; a tab that scrolls into view later gets its mark from
    // DisplayTab.
    if (eng::ui::RecyclingList* tabs = TabList.Get())
        for (eng::GameObject* cell : tabs->ActiveCells())
            if (auto* tab = cell->GetComponent<AddGoldReward_StepTab>())
                tab->SetSelect(tab->TargetValue == _NowSelectTargetValue);
    // Must follow the change of the key above, because DisplayItems looks up its step by that key
    // and not by an argument.
    if (eng::ui::RecyclingList* items = ItemList.Get()) {
        items->SetTotalCount(static_cast<int>(step->RewardItems.size()));
        items->RefillCellsNow(0);
    }
}

void AddGoldReward_StepPanel::DisplayTab(eng::GameObject& inTransform, int inIndex) {
    const AddGoldRewardTable_Step* table = HeldTable();
    auto* tab = inTransform.GetComponent<AddGoldReward_StepTab>();
    if (!table || !tab || inIndex < 0 || inIndex >= static_cast<int>(table->StepDatas.size())) return;
    const AddGoldRewardItem_Step& step = table->StepDatas[static_cast<std::size_t>(inIndex)];
    // Joining the shared group makes the toggles of the tabs exclude one another.
    if (auto* toggle = inTransform.GetComponent<eng::ui::Toggle>()) toggle->SetGroup(ToggleGroup.Get());
    const auto language = LocalizationText::CurrentLanguage();
    const std::string key = AddGoldRewardManager_Step::StepKey(step.TargetValue);
    tab->SetData(key, step.TitleName_Lang.GetValue(language), step.StepName_Lang.GetValue(language));
    // Set anew on each fill, together with the key, as the list reuses its cells for other steps.
    tab->onSelect = [self = Self()](const std::string& selected) {
        if (AddGoldReward_StepPanel* panel = self.Get()) panel->OnTabSelect(selected);
    };
    tab->SetSelect(key == _NowSelectTargetValue);
}

void AddGoldReward_StepPanel::DisplayItems(eng::GameObject& inTransform, int inIndex) {
    const AddGoldRewardTable_Step* table = HeldTable();
    auto* choice = inTransform.GetComponent<AddGoldReward_StepItem>();
    if (!table || !choice || inIndex < 0) return;
    const AddGoldRewardItem_Step* step = AddGoldRewardManager_Step::FindStep(*table, _NowSelectTargetValue);
    // With three rewards in the selected step, indexes 0 to 2 are drawn and index 3 leaves the
    // cell as it was.
    if (step && inIndex < static_cast<int>(step->RewardItems.size()))
        choice->SetData(*step, step->RewardItems[static_cast<std::size_t>(inIndex)]);
}

void AddGoldReward_StepPanel::OnDisable() {
    ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(LobbyRedPoint::AddGoldRewardStep);
}

void AddGoldReward_StepPanel::Update() {
    // The countdown is written from the held table, so the texts stay untouched until a table is
    // there.
    if (const AddGoldRewardTable_Step* table = HeldTable())
        EventCountdown::Write(table->EndTime, Day.Get(), Hour.Get(), Min.Get(), Sec.Get());
}

ENG_RECORD_DEFINE(AddGoldReward_StepPanel, ENG_FIELD(_NowSelectTargetValue),
                  ENG_LISTED_FIELDS(GC_ADD_GOLD_REWARD_STEP_PANEL_FIELDS))

} // namespace Game
