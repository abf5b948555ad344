/*
 * Lets the player pick one of several accounts from a recycling list and hands the pick to a
 * callback. ShowPanel opens the panel and runs Fill, which stores the accounts and the callback,
 * preselects an account and has the list draw its cells through FillCell. A toggle switched on
 * finds its account through the cell table and goes to OnSelect; OnConfirm then passes on the
 * selection. Fill sets the accounts and the selection before it touches the list, because the
 * cells read both.
 */
#include "account/ui/AccountInfoListPanel.h"

#include <algorithm>
#include <memory>

#include "account/data/AccountInfo.h"
#include "core/SavedLogin.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/HeadlessConfirm.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/Listen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "social/data/Screens.h"

namespace Game {

// No headless answer for this panel counts as false, so the choice then waits for the confirm
// button.
bool AccountInfoListPanel::AutoConfirm() {
    return HeadlessConfirm::YesFor(PanelName).value_or(false);
}

void AccountInfoListPanel::OnAwake() {
    Listen(ConfirmButton, &AccountInfoListPanel::OnConfirm);
    ListCells(LoopScrollRect.Get(), CellTemplate.Get());
}

void AccountInfoListPanel::ShowPanel(std::vector<AccountInfo> inAccounts, Callback inCallback) {
    // Without the list the login road would wait for ever: the account the list would preselect is taken.
    Open(
        PanelCanvas::Top,
        [accounts = inAccounts, callback = inCallback](AccountInfoListPanel& panel) { panel.Fill(accounts, callback); },
        [accounts = inAccounts, callback = inCallback] {
            const std::optional<AccountInfo> chosen = Preselected(accounts);
            // With no accounts there is nothing to take, and the callback is not run at all.
            if (!chosen) return;
            eng::log::Error("account list: taking the preselected account {} without asking", chosen->id);
            if (callback) callback(*chosen);
        });
}

std::optional<AccountInfoListPanel::AccountInfo>
AccountInfoListPanel::Preselected(const std::vector<AccountInfo>& accounts) {
    if (accounts.empty()) return std::nullopt;
    const std::string saved = SavedLogin::SavedID();
    // With the ids "7" and "9", a saved "9" gives the second account and a saved "4" gives the
    // first. The empty check above is what makes front() valid here.
    auto match = std::find_if(accounts.begin(), accounts.end(), [&](const AccountInfo& a) { return a.id == saved; });
    return match != accounts.end() ? *match : accounts.front();
}

void AccountInfoListPanel::Fill(std::vector<AccountInfo> inAccounts, Callback inCallback) {
    eng::ui::RecyclingList* list = LoopScrollRect.Get();
    // Bound once per panel: a later Fill can keep the same binding, since FillCell reads
    // AccountList anew each time.
    if (list && !fillSet_) {
        fillSet_ = true;
        list->fill = Bind(&AccountInfoListPanel::FillCell);
    }
    _Callback = std::move(inCallback);
    AccountList = std::move(inAccounts);
    SelectAccount = Preselected(AccountList);
    if (list) {
        list->SetTotalCount(static_cast<int>(AccountList.size()));
        list->RefillCells(0);
    }
    // This confirms inside Fill, so the callback has run and the panel is hidden before Fill
    // returns.
    if (AutoConfirm() && SelectAccount) {
        eng::log::Info("account list: confirming account {}", SelectAccount->id);
        OnConfirm();
    }
}

void AccountInfoListPanel::BindCell(eng::GameObject& cell) {
    // The list reuses its cells, so one cell comes here many times. A second listener on the same
    // toggle would select twice for one tap.
    for (const auto& [object, index] : cells_)
        if (object.Get() == &cell) return;
    // Index -1 means that no account is shown yet; the listener skips such a cell until FillCell
    // gives it an index.
    cells_.emplace_back(eng::Ref<eng::GameObject>(&cell), -1);
    auto* toggle = cell.GetComponent<eng::ui::Toggle>();
    if (!toggle) return;
    eng::Ref<eng::GameObject> cellRef(&cell);
    // The listener looks the index up at the moment of the tap rather than capturing it: a cell
    // first filled with account 0 may show account 5 by then, and 5 must be selected. The panel is
    // held by reference object and checked, as it may be gone.
    toggle->onValueChanged.AddListener([self = Self(), cellRef](bool on) {
        AccountInfoListPanel* panel = self.Get();
        if (!panel || !on) return;
        for (const auto& [object, index] : panel->cells_)
            if (object.Get() == cellRef.Get() && index >= 0) panel->OnSelect(static_cast<std::size_t>(index));
    });
}

void AccountInfoListPanel::FillCell(eng::GameObject& cell, int index) {
    if (index < 0 || index >= static_cast<int>(AccountList.size())) return;
    BindCell(cell);
    for (auto& [object, shown] : cells_)
        if (object.Get() == &cell) shown = index;
    const AccountInfo& account = AccountList[static_cast<std::size_t>(index)];
    // The cell's account summary widget (social's) draws the account.
    auto info = std::make_shared<Game::AccountInfo>();
    info->_id = account.id;
    info->DBID = account.DBID;
    info->Name = account.Name;
    info->Level = account.Level;
    info->HeadPic = account.HeadPic;
    info->HeadFrame = account.HeadFrame;
    info->LastLogin = account.LastLogin;
    OpenScreen(AccountInfoScreen, {.cell = &cell, .info = std::move(info)});
    if (auto* toggle = cell.GetComponent<eng::ui::Toggle>())
        toggle->SetIsOnWithoutNotify(SelectAccount && SelectAccount->id == account.id);
}

void AccountInfoListPanel::OnSelect(std::size_t index) {
    if (index >= AccountList.size()) return;
    SelectAccount = AccountList[index];
    // The other cells' toggles go off.
    if (eng::ui::RecyclingList* list = LoopScrollRect.Get()) list->RefreshCells();
}

void AccountInfoListPanel::OnConfirm() {
    if (!SelectAccount) return;
    // A copy, so the callback's argument stays valid even if the callback fills this panel again
    // or changes the selection.
    const AccountInfo chosen = *SelectAccount;
    gameObject().SetActive(false);
    if (_Callback) _Callback(chosen);
}

ENG_RECORD_DEFINE(AccountInfoListPanel, ENG_LISTED_FIELDS(GC_ACCOUNT_INFO_LIST_PANEL_FIELDS))

} // namespace Game
