#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/ui/PanelKit.h"
#include "engine/routine/Routine.h"
#include "engine/ui/InputField.h"

namespace Game {

// The test accounts of the test login panel: labels to account ids, from the settings asset
// "AccountSelectSetting" of the build. Test builds carry it; a release build has none, and outside a development
// run the panel offers no test account either.
class AccountSelectSetting {
public:
    static constexpr const char* AssetName = "AccountSelectSetting";
    std::map<std::string, std::string> Accounts;
};
ENG_RECORD(AccountSelectSetting, ENG_FIELD(Accounts))

// The test login panel: a typed label logs in with its test account, the other choices log in normally. Each
// choice answers the callback once (an account id, or empty for a normal login) and hides the panel.
class AccountSelectPanel final : public Panel<AccountSelectPanel> {
public:
    static constexpr const char* Name = "UI/Login/AccountSelectPanel";

#define GC_ACCOUNT_SELECT_PANEL_FIELDS(F)                                                                              \
    F(eng::Ref<eng::ui::InputField>, AccountInput)                                                                     \
    F(eng::Ref<eng::GameObject>, FBButton)                                                                             \
    F(eng::Ref<eng::ui::Button>, NormalButton, AccountLoginButton, PlatformButton)
    ENG_DECLARE_FIELDS(GC_ACCOUNT_SELECT_PANEL_FIELDS)

    // Labels (exact, case-sensitive) to account ids.
    std::map<std::string, std::string> AccountMap;
    std::function<void(const std::string&)> Callback;

    // Opens the panel on the top canvas; the callback is kept once it shows.
    static void ShowPanel(std::function<void(const std::string&)> callback);

    void OnNormal();
    void OnAccountLogin();
    void OnFB();
    void OnPlatform() {}

protected:
    void OnAwake() override;

private:
    void Choose(const std::string& accountId);
    eng::Routine FBLogin();
};
ENG_RECORD_DECLARE(AccountSelectPanel)
ENG_REGISTER_COMPONENT(AccountSelectPanel)

} // namespace Game
