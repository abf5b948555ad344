#include "account/GoogleSignInControl.h"

#include <string>
#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/SocialInfo.h"
#include "account/model/AccountManager.h"
#include "core/ClientServices.h"
#include "core/MiscSetting.h"
#include "core/model/GameControl.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"
#include "engine/device/sdk/GameServices.h"

namespace Game {
namespace {

// Whether the sign-in service was configured in this run (kept with the client services in use).
struct SignInState {
    bool configured = false;
};

bool& Configured() {
    return ClientServices::Current().Own<SignInState>([] { return SignInState{}; }).configured;
}

std::string BoundGoogleID() {
    GameControl* control = GameControl::Existing();
    if (!control || !control->AccountManager || !control->AccountManager->AccountData) return {};
    const auto& info = control->AccountManager->AccountData->Info;
    return info && info->SocialInfo ? info->SocialInfo->GoogleID : std::string();
}

} // namespace

void GoogleSignInControl::SignIn(SignInCallback callback) {
    auto& services = eng::device::Services::Get();
    if (services.device().IsEditor()) {
        // Still answered at a later frame, as the platform does, so callers never re-enter themselves.
        services.mainThread().Post([callback = std::move(callback)] {
            if (callback) callback(std::nullopt, std::string(TestIDInEditor));
        });
        return;
    }
    if (!Configured()) {
        Configured() = true;
        // The id token is issued for the edition's web client id; the game-services sign-in mode stays off.
        eng::device::SignInConfiguration configuration;
        configuration.webClientId = MiscSetting::Instance().WebClientID;
        configuration.requestIdToken = true;
        configuration.useGameSignIn = false;
        services.gameServices().ConfigureSignIn(configuration);
        // The web client id ships inside the application (it is no secret): the log names it.
        eng::log::Info("platform sign-in: configured with an id-token request for web client id \"{}\"",
                       configuration.webClientId);
    }
    services.gameServices().SignIn(false, [callback = std::move(callback)](const std::string& error,
                                                                           const eng::device::SignInAccount& account) {
        if (!callback) return;
        if (error == eng::device::kSignInCancelled) return callback(std::string(CanceledError), std::nullopt);
        if (!error.empty()) {
            // A sign-in error is "code message"; a failure without one is unexpected.
            if (account.failureStatusCode)
                return callback("Got Error: " + std::to_string(*account.failureStatusCode) + " " + error, std::nullopt);
            return callback("Got Unexpected Exception?!? " + error, std::nullopt);
        }
        if (account.playerId.empty())
            return callback(std::string("Got Unexpected Exception?!? the sign-in answered no user id"), std::nullopt);
        eng::log::Info("platform sign-in: \"{}\" ({})", account.displayName, account.playerId);
        callback(std::nullopt, account.playerId);
    });
}

void GoogleSignInControl::SignOut() {
    if (MiscSetting::Instance().GameArea != GameArea::Korea || BoundGoogleID().empty()) return;
    eng::device::Services::Get().gameServices().SignOut();
    eng::log::Info("platform sign-in: signed out");
}

} // namespace Game
