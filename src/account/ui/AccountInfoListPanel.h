#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/data/AccountSummary.h"
#include "core/LoginServices.h"
#include "core/ui/PanelKit.h"

namespace Game {

class AccountInfo;

// The account choice of the login road ("UI/Login/AccountInfoListPanel"), when a login or a social-network
// binding returned several accounts: the account with the saved account id is preselected (else the first), each
// account is a cell of the recycling list `LoopScrollRect` (a toggle whose `AccountInfoUIControl` draws the
// account), and confirming calls back with the selection; without a selection confirming does nothing.
class AccountInfoListPanel final : public Panel<AccountInfoListPanel> {
public:
    using AccountInfo = LoginAccount::AccountSummary;
    using Callback = std::function<void(const AccountInfo&)>;

    static constexpr const char* Name = "UI/Login/AccountInfoListPanel";

#define GC_ACCOUNT_INFO_LIST_PANEL_FIELDS(F)                                                                           \
    F(eng::Ref<eng::ui::RecyclingList>, LoopScrollRect)                                                                \
    F(eng::Ref<eng::GameObject>, CellTemplate)                                                                         \
    F(eng::Ref<eng::ui::Button>, ConfirmButton)
    ENG_DECLARE_FIELDS(GC_ACCOUNT_INFO_LIST_PANEL_FIELDS)

    std::vector<AccountInfo> AccountList;
    std::optional<AccountInfo> SelectAccount;
    Callback _Callback;

    // Headless runs: the preselected account is confirmed as soon as the list is filled.
    static constexpr std::string_view PanelName = "AccountInfoListPanel";
    static bool AutoConfirm();
    // The summary of an account record that the login driver and this list carry (account/data/AccountSummary.h).
    static AccountInfo SummaryOf(const Game::AccountInfo& inInfo) {
        return AccountSummaryOf(inInfo);
    }

    void OnAwake() override;

    // Opens the list on the top canvas. When it cannot open (no canvas, no template), the account it would
    // preselect is taken at once, logged, so that the login goes on.
    static void ShowPanel(std::vector<AccountInfo> inAccounts, Callback inCallback);
    // The account with the saved account id, else the first; none for no accounts.
    static std::optional<AccountInfo> Preselected(const std::vector<AccountInfo>& accounts);
    void Fill(std::vector<AccountInfo> inAccounts, Callback inCallback);
    // Account `index` becomes the selection.
    void OnSelect(std::size_t index);
    // With an account selected: calls back with it and hides the panel; without one nothing happens.
    void OnConfirm();

private:
    void FillCell(eng::GameObject& cell, int index);
    void BindCell(eng::GameObject& cell);

    bool fillSet_ = false;
    // Each cell object and the account it shows now.
    std::vector<std::pair<eng::Ref<eng::GameObject>, int>> cells_;
};
ENG_RECORD_DECLARE(AccountInfoListPanel)
ENG_REGISTER_COMPONENT(AccountInfoListPanel)

} // namespace Game
