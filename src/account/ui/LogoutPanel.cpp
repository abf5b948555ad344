/*
 * Offers two ways back to the login scene. Logging out hands over to LogOutAccount, at once for a
 * bound account and only after a question for any other, while the plain return flags a re-entry
 * and goes through the LoginReturn service without calling LogOutAccount.
 */
#include "account/ui/LogoutPanel.h"

#include "account/AccountLogout.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/SocialInfo.h"
#include "account/model/AccountManager.h"
#include "account/ui/LoginUIControl.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "core/ui/LoginReturn.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"

namespace Game {
namespace {

void BackToLogin() {
    ClientServices::Current().Get<LoginReturn>().BackToLogin();
}

// Walks from the game control down to the social record and gives null at the first missing link,
// so the caller needs a single check.
std::shared_ptr<SocialInfo> AccountSocialInfo() {
    GameControl* control = GameControl::Existing();
    if (!control || !control->AccountManager || !control->AccountManager->AccountData) return nullptr;
    const auto& info = control->AccountManager->AccountData->Info;
    return info ? info->SocialInfo : nullptr;
}

} // namespace

void LogoutPanel::OnAwake() {
    Listen(LogoutButton, &LogoutPanel::OnLogout);
    Listen(ReturnToLoginButton, &LogoutPanel::OnReturnToLogin);
}

void LogoutPanel::OnLogout() {
    auto social = AccountSocialInfo();
    if (!social) {
        eng::log::Error("Social is null !!!!!!");
        return;
    }
    if (social->HasBind()) {
        LogOutAccount();
        return;
    }
    // A guest account cannot be found again once logged out.
    Ask(LocalizationText::Get("UI_MsgBox_Confirm"), LocalizationText::Get("UI_Account_GuestLogoutWarning"),
        LogOutAccount);
}

void LogoutPanel::OnReturnToLogin() {
    // Must be set before the scene change: the next login screen reads it at its creation to
    // choose the restart.
    LoginUIControl::IsReEnter = true;
    if (GameControl* control = GameControl::Existing()) control->IsSDKChangeAccount = false;
    BackToLogin();
}

ENG_RECORD_DEFINE(LogoutPanel, ENG_LISTED_FIELDS(GC_LOGOUT_PANEL_FIELDS))

} // namespace Game
