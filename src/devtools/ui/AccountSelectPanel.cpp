/*
 * Runs the login choice panel. ShowPanel opens it and stores the callback, OnAwake loads the test
 * accounts and wires the buttons, and a completed choice goes through Choose, which reports an
 * account id and hides the panel. An empty id stands for a normal login.
 */
#include "devtools/ui/AccountSelectPanel.h"

#include <utility>

#include "account/FBHelper.h"
#include "engine/assets/Resources.h"
#include "engine/base/DevelopmentRun.h"
#include "engine/base/Log.h"

namespace Game {

void AccountSelectPanel::ShowPanel(std::function<void(const std::string&)> callback) {
    Open(PanelCanvas::Top, [callback = std::move(callback)](AccountSelectPanel& panel) { panel.Callback = callback; });
}

void AccountSelectPanel::OnAwake() {
    // In other runs, or when the settings asset is absent, the map stays empty and a typed label
    // falls back to a normal login.
    if (eng::DevelopmentRun::IsOn()) {
        if (auto setting = eng::Resources::TryLoadSettings<AccountSelectSetting>(AccountSelectSetting::AssetName))
            AccountMap = setting->Accounts;
    }
    Listen(NormalButton, &AccountSelectPanel::OnNormal);
    Listen(AccountLoginButton, &AccountSelectPanel::OnAccountLogin);
    Listen(FBButton.Get(), &AccountSelectPanel::OnFB);
    Listen(PlatformButton, &AccountSelectPanel::OnPlatform);
}

void AccountSelectPanel::Choose(const std::string& accountId) {
    if (Callback) Callback(accountId);
    Hide();
}

void AccountSelectPanel::OnNormal() {
    Choose({});
}

// A missing input field reads as an empty label. With an entry from "t1" to "100", typing "t1"
// chooses "100", while "T1" is logged and chooses an empty id.
void AccountSelectPanel::OnAccountLogin() {
    const std::string label = AccountInput ? AccountInput->text() : std::string();
    const auto found = AccountMap.find(label);
    if (found == AccountMap.end() && !label.empty()) eng::log::Info("test login: no test account \"{}\"", label);
    Choose(found == AccountMap.end() ? std::string() : found->second);
}

void AccountSelectPanel::OnFB() {
    StartCoroutine(FBLogin());
}

eng::Routine AccountSelectPanel::FBLogin() {
    FBHelper* helper = FBHelper::Instance();
    if (!helper) co_return;
    co_yield helper->Login({}, {});
    // The panel stays when the login gave no id.
    if (FBHelper::FBIDFromFBLogin()) Choose({});
}

ENG_RECORD_DEFINE(AccountSelectPanel, ENG_LISTED_FIELDS(GC_ACCOUNT_SELECT_PANEL_FIELDS))

} // namespace Game
