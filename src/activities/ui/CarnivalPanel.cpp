/*
 * Draws the carnival screen from the table, record and quests that CarnivalManager holds, while
 * the panel keeps the chosen kind, day and tab and the filtered quest list. SetData starts a
 * chain: table first, then record, then RefreshUI. A day or tab click and a successful claim come
 * back to RefreshUI as well. It filters and sorts the quests, then hands the table to
 * ProcessRewardShow for the list and reward icons and to RefreshRemind for the red points.
 * ShowPanel opens a form but loads no data itself; that is left to SetData.
 */
#include "activities/ui/CarnivalPanel.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "activities/CarnivalManager.h"
#include "activities/data/CarnivalQuestStaticData.h"
#include "activities/data/CarnivalRecords.h"
#include "activities/data/CarnivalRewardStaticData.h"
#include "core/BaseBitData.h"
#include "core/TimeHelper.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyPanelOpener.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/PanelForm.h"
#include "core/ui/ShowObject.h"
#include "core/ui/UiText.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "events/ui/widgets/EventCountdown.h"
#include "items/ItemIconControl.h"
#include "items/data/DropManagerStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"
#include "quests/data/QuestData.h"
#include "quests/data/QuestProgress.h"
#include "quests/data/QuestStaticData.h"
#include "quests/data/Screens.h"

namespace Game {

namespace {

using Callback = std::function<void(CarnivalPanel*)>;

// The carnival row of a quest: looked up by the version of the quest's own row and its id as text.
std::shared_ptr<CarnivalQuestStaticData> RowOf(const QuestData& quest) {
    // A quest without its own static row has no version to search by, so it yields null; RefreshUI
    // and RefreshRemind skip such quests.
    const auto questRow = quest.QuestStaticData();
    if (!questRow) return nullptr;
    return CarnivalQuestStaticData::GetStaticData(questRow->VersionControl, std::to_string(quest.StaticID));
}

// The account's version switches, which ProcessRewardIcon passes on when it resolves a drop; an
// empty string while no account record is held.
std::string AccountSwitches() {
    const AccountData* data = CarnivalPanel::AccountRecord();
    return data ? data->VersionControlInfo : std::string();
}

} // namespace

void CarnivalPanel::ShowPanel(bool inIsNewAccount, Callback inCallback, std::function<void()> inCloseCallback) {
    // The close callback is set and the panel pushed before inCallback runs, so the caller
    // receives a panel already on the history. The reopen action is recorded last and carries the
    // kind alone: a reopened panel gets the callback of whoever reopens it and no inCloseCallback.
    auto shown = [inIsNewAccount, inCallback = std::move(inCallback), inCloseCallback](CarnivalPanel* panel) {
        if (panel) {
            if (inCloseCallback) panel->onClose = inCloseCallback;
            LobbyPanelOpener::Push(*panel);
        }
        if (inCallback) inCallback(panel);
        if (panel)
            LobbyPanelOpener::Record(LobbyPanelOpener::ReopenWith<CarnivalPanel>(
                [inIsNewAccount](Callback reopened) { ShowPanel(inIsNewAccount, std::move(reopened)); }));
    };
    if (inIsNewAccount)
        panel_detail::OpenForm<CarnivalPanel_NewAccount, CarnivalPanel>(std::move(shown));
    else
        panel_detail::OpenForm<CarnivalPanel_Activity, CarnivalPanel>(std::move(shown));
}

std::string_view CarnivalPanel::TypeName() const {
    return "CarnivalPanel";
}

void CarnivalPanel::OnAwake() {
    // Buttons are numbered from 1 to match the CarnivalDay and CarnivalTab values, so the button
    // at index 0 sends 1.
    for (std::size_t i = 0; i < DayButtons.size(); ++i)
        Listen(DayButtons[i], &CarnivalPanel::OnDay, static_cast<int>(i) + 1);
    for (std::size_t i = 0; i < TabButtons.size(); ++i)
        Listen(TabButtons[i], &CarnivalPanel::OnTab, static_cast<int>(i) + 1);
    Listen(ReceiveButton, &CarnivalPanel::OnRecieveFianlReward);
}

void CarnivalPanel::AskTable(std::function<void()> then) {
    CarnivalManager* carnival = Manager<CarnivalManager>();
    if (!carnival) return;
    // The answered table is ignored here because readers fetch it again through TableOf. The step
    // runs even when the answer is null, in which case RefreshUI stops at its own table check; it
    // is dropped only when the panel is gone or no step was given.
    auto done = [self = Self(), then = std::move(then)](std::shared_ptr<CarnivalTable>) {
        if (self && then) then();
    };
    if (_IsNewAccount)
        carnival->QueryTable_NewAccount(std::move(done));
    else
        carnival->QueryTable(std::move(done));
}

void CarnivalPanel::SetData(bool inIsNewAccount) {
    // The kind must be set before the query, since AskTable, AskRecord and RefreshUI all choose
    // their data by it.
    _IsNewAccount = inIsNewAccount;
    AskTable(Bind(&CarnivalPanel::AskRecord));
}

void CarnivalPanel::AskRecord() {
    if (CarnivalManager* carnival = Manager<CarnivalManager>())
        carnival->QueryRecord(_IsNewAccount,
                              Bind([](CarnivalPanel& panel, std::shared_ptr<CarnivalRecord>) { panel.RefreshUI(); }));
}

bool CarnivalPanel::IsDayOpen(const CarnivalTable& inTable, int inDay) {
    // Compares whole day numbers, not elapsed hours. With a start on day 100 and today on day 102
    // the difference is 2, so carnival days 1 to 3 are open and day 4 (which needs 3) is locked.
    // The end time plays no part here.
    const std::int64_t days = TimeHelper::GetDays(TimeHelper::NowTime()) - TimeHelper::GetDays(inTable.StartTime);
    return days >= inDay - 1;
}

int CarnivalPanel::ComplateCount(std::string_view inVersionID, const std::string& inProgress) {
    // Quest IDs serve directly as bit indexes into the account's progress. Counting goes over the
    // version's rows, so finished quests of other versions don't add to the result.
    const BaseBitData finished(inProgress);
    int count = 0;
    for (const auto& row : CarnivalQuestStaticData::GetAllQuestStaticData(inVersionID))
        if (finished.IsContainIndex(row->ID)) ++count;
    return count;
}

void CarnivalPanel::RefreshUI() {
    CarnivalManager* carnival = Manager<CarnivalManager>();
    if (!carnival) return;
    const std::shared_ptr<CarnivalTable> table = carnival->TableOf(_IsNewAccount);
    if (!table) return;

    for (std::size_t i = 0; i < DayLockObjects.size(); ++i)
        Show(DayLockObjects[i], !IsDayOpen(*table, static_cast<int>(i) + 1));
    // The cell handler is registered once per panel, though RefreshUI runs many times; later
    // redraws only change the count and refill the cells.
    if (!listReady_) {
        ListCells(List.Get(), CellTemplate.Get(), &CarnivalPanel::DisplayItem);
        listReady_ = true;
    }

    std::vector<std::shared_ptr<QuestData>> collected;
    for (const auto& quest : carnival->QuestsOf(_IsNewAccount)) {
        if (!quest) continue;
        const auto row = RowOf(*quest);
        if (!row || row->Day != static_cast<int>(_NowCarnivalDay)) continue;
        // Tab titles are taken from the quest rows, before the tab filter below, so that the other
        // tabs of the chosen day get their titles too. A tab without a quest on that day keeps its
        // former text. Tab is one-based, hence the range check and the index Tab - 1.
        if (row->Tab >= 1 && static_cast<std::size_t>(row->Tab) <= TabTextList.size() && TabTextList[row->Tab - 1])
            TabTextList[row->Tab - 1]->text = UiText::Get(row->ToogleName);
        if (row->Tab == static_cast<int>(_NowCarnivalTab)) collected.push_back(quest);
    }
    // Claimable, then in progress, then claimed; each group keeps the quest list's order.
    const auto group = [](const QuestData& quest) { return quest.Rewarded ? 2 : quest.IsComplated() ? 0 : 1; };
    // The sort has to be stable to keep the order inside a group: in progress A, claimed B,
    // claimable C, in progress D becomes C, A, D, B.
    std::stable_sort(collected.begin(), collected.end(),
                     [&](const auto& a, const auto& b) { return group(*a) < group(*b); });
    // The list must be in place before ProcessRewardShow, which sizes the cells by it, and
    // DisplayItem, which reads it by index.
    _ShowQuestDataList = std::move(collected);

    const std::shared_ptr<CarnivalRecord> record = carnival->RecordOf(_IsNewAccount);
    Show(RewardedObject, record && record->IsRewarded);
    ProcessRewardShow(*table);
    RefreshRemind(*table);
}

void CarnivalPanel::ProcessRewardShow(const CarnivalTable& inTable) {
    if (eng::ui::RecyclingList* list = List.Get()) {
        // The count is set before the refill, so the cells are rebuilt against the new list and
        // not the length of the previous tab.
        list->SetTotalCount(static_cast<int>(_ShowQuestDataList.size()));
        list->RefillCells();
    }
    const AccountData* data = AccountRecord();
    const std::string progress = data && data->QuestProgress ? data->QuestProgress->Progress : std::string();
    const int count = ComplateCount(inTable.QuestVersionID, progress);
    const std::size_t total = CarnivalQuestStaticData::GetAllQuestStaticData(inTable.QuestVersionID).size();
    if (MainPanelComplateText) MainPanelComplateText->text = MainPanelComplateLabel;
    if (ComplateText) ComplateText->text = std::to_string(count) + "%";
    // The bar is the finished share of the version's quests, so 5 of 20 fills 0.25; a version
    // without rows gives 0 instead of a division by zero.
    if (ComplateBar) ComplateBar->SetFillAmount(total == 0 ? 0.0f : static_cast<float>(count) / total);

    // Below the first reward step the lookup is empty. The reward at 100 is then shown in its
    // place, with a count of 0 to mark that nothing is reached yet.
    std::string now = CarnivalRewardStaticData::GetReward(inTable.QuestVersionID, count);
    const bool noneReached = now.empty();
    if (noneReached) now = CarnivalRewardStaticData::GetReward(inTable.QuestVersionID, 100);
    const auto next = CarnivalRewardStaticData::GetNextReward(inTable.QuestVersionID, count);
    if (ComplateText_Now) ComplateText_Now->text = UiText::GetFormat("UI_Carnival_ProgressNow", count);
    if (ComplateText_Next)
        ComplateText_Next->text = UiText::GetFormat("UI_Carnival_ProgressNext", next ? next->ComplateCount : 0);

    ProcessRewardIcon(MainPanelRewardIcon.Get(), now, noneReached);
    ProcessRewardIcon(MainRewardIcon.Get(), now, noneReached);
    ProcessRewardIcon(NowRewardIcon.Get(), now, noneReached);
    // With no further step the drop is empty and the icon receives a null item.
    ProcessRewardIcon(NextRewardIcon.Get(), next ? next->Drop : std::string(), false);
    // This has to follow the calls above, because ProcessRewardIcon turns the count on for each
    // icon it fills. The main page shows its fixed label instead.
    if (MainPanelRewardIcon) MainPanelRewardIcon->ShowHideItemCount(false);
}

void CarnivalPanel::ProcessRewardIcon(ItemIconControl* inIcon, const std::string& inDrop, bool inCountZero) {
    std::shared_ptr<ItemData> item;
    const auto shown = inDrop.empty() ? DropManagerStaticData::ShowItemList{}
                                      : DropManagerStaticData::GetShowItemDrops(inDrop, AccountSwitches());
    // Only the first entry of the drop is shown. RewardName is shared by the four calls, so it
    // ends up with the name from the last call that had an item.
    if (!shown.empty()) {
        item = std::make_shared<ItemData>();
        item->_StaticID = shown.front().first;
        item->Count = inCountZero ? 0 : shown.front().second;
        if (RewardName) {
            const auto row = ItemStaticData::GetStaticData(item->_StaticID);
            RewardName->text = row ? row->ItemName() : std::string();
        }
    }
    if (!inIcon) return;
    inIcon->SetItemData(item);
    inIcon->ShowHideItemCount(true);
}

void CarnivalPanel::RefreshRemind(const CarnivalTable& inTable) {
    // All marks are cleared first, since the loop below only switches marks on; a claimed quest
    // would otherwise leave its red point behind.
    for (const auto& remind : DayRemindObjects)
        Show(remind, false);
    for (const auto& remind : TabRemindObjects)
        Show(remind, false);
    CarnivalManager* carnival = Manager<CarnivalManager>();
    if (!carnival) return;
    for (const auto& quest : carnival->QuestsOf(_IsNewAccount)) {
        if (!quest || !quest->IsCanReceieve()) continue;
        const auto row = RowOf(*quest);
        // A claimable quest of a day that is still locked raises no mark.
        if (!row || !IsDayOpen(inTable, row->Day)) continue;
        if (row->Day >= 1 && static_cast<std::size_t>(row->Day) <= DayRemindObjects.size())
            Show(DayRemindObjects[row->Day - 1], true);
        // Day marks cover every open day, but tab marks concern the chosen day alone, as the same
        // tabs serve all five days.
        if (row->Day == static_cast<int>(_NowCarnivalDay) && row->Tab >= 1 &&
            static_cast<std::size_t>(row->Tab) <= TabRemindObjects.size())
            Show(TabRemindObjects[row->Tab - 1], true);
    }
}

void CarnivalPanel::DisplayItem(eng::GameObject& cell, int index) {
    // Guards against an index outside the current list, which is replaced at each redraw.
    if (index < 0 || static_cast<std::size_t>(index) >= _ShowQuestDataList.size()) return;
    OpenScreen(QuestItemScreen,
               {.cell = &cell, .quest = _ShowQuestDataList[index], .onReceive = Bind(&CarnivalPanel::OnReceiveSingle)});
}

void CarnivalPanel::OnReceiveSingle(std::shared_ptr<QuestData>) {
    // The claimed quest itself is not needed: the whole list is filtered and sorted again, which
    // moves it to the claimed group.
    AskTable([self = Self()] {
        if (CarnivalPanel* panel = self.Get()) panel->RefreshUI();
    });
}

void CarnivalPanel::OnRecieveFianlReward() {
    MessageBoxControl::CheckMessage(
        UiText::Get("UI_MsgBox_Confirm"), UiText::Get("UI_Carnival_FinalRewardCheck"),
        Bind([](CarnivalPanel& panel, MessageBoxControl::eMessageBoxResult answer) {
            // The manager is looked up when the answer arrives, not when the box opens. Any answer
            // but Yes ends here without a claim.
            CarnivalManager* carnival = Manager<CarnivalManager>();
            if (answer != MessageBoxControl::eMessageBoxResult::Yes || !carnival) return;
            carnival->Receive(panel._IsNewAccount, [refresh = panel.Bind(&CarnivalPanel::RefreshUI)](
                                                       std::shared_ptr<std::vector<std::shared_ptr<ItemData>>> items) {
                // A null result means no popup and no redraw, so the screen stays as it was.
                if (!items) return;
                OpenScreen(RewardPopupScreen,
                           {.title = UiText::Get("UI_MsgBox_GetItem"), .items = *items, .merge = true});
                refresh();
            });
        }));
}

void CarnivalPanel::OnDay(int inDay) {
    // Clamping keeps the cast on a declared enumerator: 0 becomes Day_1 and 7 becomes Day_5. OnTab
    // does the same for 1 to 4.
    _NowCarnivalDay = static_cast<CarnivalDay>(std::clamp(inDay, 1, 5));
    RefreshUI();
}

void CarnivalPanel::OnTab(int inTab) {
    _NowCarnivalTab = static_cast<CarnivalTab>(std::clamp(inTab, 1, 4));
    RefreshUI();
}

void CarnivalPanel::Update() {
    CarnivalManager* carnival = Manager<CarnivalManager>();
    const std::shared_ptr<CarnivalTable> table = carnival ? carnival->TableOf(_IsNewAccount) : nullptr;
    // Only the countdown is written here; without a held table the four texts stay unchanged.
    if (table) EventCountdown::Write(table->EndTime, DayText.Get(), HourText.Get(), MinText.Get(), SecText.Get());
}

void CarnivalPanel::OnDisable() {
    // Calls a local copy, so the callable stays alive for the whole call even if the callback
    // replaces or clears onClose.
    if (auto callback = onClose) callback();
}

ENG_RECORD_DEFINE(CarnivalPanel, ENG_LISTED_FIELDS(GC_CARNIVAL_PANEL_FIELDS))
ENG_RECORD_DEFINE(CarnivalPanel_NewAccount)
ENG_RECORD_DEFINE(CarnivalPanel_Activity)

} // namespace Game
