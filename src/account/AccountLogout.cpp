/*
 * Signs the current account out and returns to the login scene. The re-entry request, change mark
 * and emptied id come before the sign-outs, so they are in place even if a sign-out throws; the
 * scene change comes last.
 */
#include "account/AccountLogout.h"

#include <exception>

#include "account/FBHelper.h"
#include "account/FennockControl.h"
#include "account/GoogleSignInControl.h"
#include "core/ClientServices.h"
#include "core/SavedLogin.h"
#include "core/model/GameControl.h"
#include "core/ui/LoginReturn.h"
#include "engine/base/Log.h"

namespace Game {

void LogOutAccount() {
    eng::log::Info("logout");
    LoginReturn& login = ClientServices::Current().Get<LoginReturn>();
    login.SetLoginReEnter();
    // Without a client object the mark is skipped and the logout goes on.
    if (GameControl* control = GameControl::Existing()) control->IsSDKChangeAccount = true;
    SavedLogin::SetSavedID("");
    // Sign-out failures never stop the logout.
    try {
        // Separate try blocks let the social-network logout run even after this one throws.
        GoogleSignInControl::SignOut();
    } catch (const std::exception& e) {
        eng::log::Warning("logout: platform sign-out failed ({})", e.what());
    }
    try {
        FBHelper::Logout();
    } catch (const std::exception& e) {
        eng::log::Warning("logout: social-network logout failed ({})", e.what());
    }
    FennockControl::Logout();
    login.BackToLogin();
}

} // namespace Game
