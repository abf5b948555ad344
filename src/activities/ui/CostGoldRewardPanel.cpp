/*
 * Draws the spending reward's screen from whichever event ChosenEvent picks. SetData asks that
 * event for its table, ShowTable marks it seen, writes the two figures and sizes the list, and the
 * list calls DisplayItem back for its rows. The picked event is not kept between calls: each step
 * picks again, so rows and countdown follow the account's age and the switches as they stand at
 * that moment.
 */
#include "activities/ui/CostGoldRewardPanel.h"

#include <cmath>
#include <string>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "activities/ui/CostGoldRewardItem.h"
#include "content/PublicVariableStaticData.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "core/ui/LobbyLinks.h"
#include "events/NewAccountCostGoldRewardManager.h"
#include "events/ui/widgets/EventCountdown.h"

namespace Game {

namespace {

bool SwitchOn(const AccountManager& account, std::string_view id) {
    return account.VersionControlManager && account.VersionControlManager->IsVersionActive(id);
}

} // namespace

bool CostGoldRewardPanel::IsNewAccount(eng::DateTime createTime, eng::DateTime now) {
    // The limit itself still counts: with a limit of 7, day 7 is new and day 8 is not.
    return TimeHelper::DaysSinceCreation(createTime, now) <= PublicVariableStaticData::CostGoldRewardDays();
}

CostGoldRewardEvent* CostGoldRewardPanel::ChosenEvent(std::string_view* switchId) {
    AccountManager* account = AccountModel();
    if (!account) return nullptr;
    const bool young = account->AccountData && account->AccountData->Info &&
                       IsNewAccount(account->AccountData->Info->CreateTime, TimeHelper::NowTime());
    // A young account whose own event has no manager or is switched off is not turned away here;
    // it falls through to the general event below.
    if (young && account->NewAccountCostGoldRewardManager &&
        SwitchOn(*account, VersionControlManager::CostGoldReward_NewAccount)) {
        // The switch is written only together with a returned event; on a null result the caller's
        // view keeps its former value.
        if (switchId) *switchId = VersionControlManager::CostGoldReward_NewAccount;
        return account->NewAccountCostGoldRewardManager.get();
    }
    if (account->CostGoldRewardManager && SwitchOn(*account, VersionControlManager::CostGoldReward)) {
        if (switchId) *switchId = VersionControlManager::CostGoldReward;
        return account->CostGoldRewardManager.get();
    }
    return nullptr;
}

void CostGoldRewardPanel::OnAwake() {
    ListCells(List.Get(), CellTemplate.Get(), &CostGoldRewardPanel::DisplayItem);
}

void CostGoldRewardPanel::SetData() {
    std::string_view switchId;
    CostGoldRewardEvent* events = ChosenEvent(&switchId);
    if (!events) return;
    // The table may arrive after the page has gone, so the callback holds a handle and tests it
    // instead of using `this`. The switch id is copied into a string of its own, and a null table
    // leaves the page as it was.
    events->QueryTable(false, [self = Self(), id = std::string(switchId)](std::shared_ptr<CostGoldRewardTable> table) {
        if (CostGoldRewardPanel* panel = self.Get(); panel && table) panel->ShowTable(*table, id);
    });
}

void CostGoldRewardPanel::ShowTable(const CostGoldRewardTable& table, std::string_view switchId) {
    MarkSeen(switchId, table);
    CostGoldRewardEvent* events = ChosenEvent();
    const auto& record = events ? events->RecordQuery.Held : nullptr;
    if (!record) return;
    if (CostCount) CostCount->text = std::to_string(record->AccumulateCostGold);
    // For example, a spending of 1005 with a bonus rate of 0.1 gives 100.5, shown as 100.
    if (Bonus)
        Bonus->text = std::to_string(static_cast<long long>(std::floor(
            static_cast<double>(record->AccumulateCostGold) * PublicVariableStaticData::CostGoldRewardBonus())));
    // Only the number of rows is handed over; DisplayItem reads the rows themselves from the
    // chosen event's held table.
    ShowRows(List.Get(), table.AllRewardItems.size());
}

void CostGoldRewardPanel::DisplayItem(eng::GameObject& inTransform, int inIndex) {
    CostGoldRewardEvent* events = ChosenEvent();
    if (events && events->TableQuery.Held)
        ShowRow<CostGoldRewardItem>(inTransform, inIndex, events->TableQuery.Held->AllRewardItems);
}

void CostGoldRewardPanel::Update() {
    // Runs on every update, but writes nothing until the chosen event holds a table, since the end
    // time comes from there.
    CostGoldRewardEvent* events = ChosenEvent();
    if (events && events->TableQuery.Held)
        EventCountdown::Write(events->TableQuery.Held->EndTime, Day.Get(), Hour.Get(), Min.Get(), Sec.Get());
}

void CostGoldRewardPanel::OnEnable() {
    CostGoldRewardEvent* events = ChosenEvent();
    if (events && events->TableQuery.Held && List) List->RefillCells(0);
}

// Either event may have been on show, so both red points are refreshed on leaving.
void CostGoldRewardPanel::OnDisable() {
    LobbyLinks& lobby = ClientServices::Current().Get<LobbyLinks>();
    lobby.RefreshRedPoint(LobbyRedPoint::CostGoldReward);
    lobby.RefreshRedPoint(LobbyRedPoint::NewAccountCostGoldReward);
}

ENG_RECORD_DEFINE(CostGoldRewardPanel, ENG_LISTED_FIELDS(GC_COST_GOLD_REWARD_PANEL_FIELDS))

} // namespace Game
