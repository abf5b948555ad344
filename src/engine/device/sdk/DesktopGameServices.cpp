/*
 * Logs each request and reports kUnavailable. Callbacks go through the main-thread queue instead
 * of being called directly, so on the main thread a caller's own code after the request runs
 * before its callback does.
 */
#include "engine/device/sdk/DesktopGameServices.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/device/Services.h"

namespace eng::device {
namespace {

// Shared by the requests whose callback takes only the error. Without a callback nothing is
// posted; otherwise it is moved into the queued work, which keeps it alive after the request
// returns.
void Fail(SdkDone done) {
    if (done) Services::Get().mainThread().Post([done = std::move(done)] { done(kUnavailable); });
}

} // namespace

void DesktopGameServices::ConfigureSignIn(const SignInConfiguration& configuration) {
    log::Info("Platform sign-in set up ({} id token, game sign-in {}): {}",
              configuration.requestIdToken ? "with" : "without", configuration.useGameSignIn ? "on" : "off",
              kUnavailable);
}

void DesktopGameServices::SignIn(bool silent, SdkCallback<SignInAccount> done) {
    log::Info("Platform sign-in ({}): {}", silent ? "silent" : "interactive", kUnavailable);
    // Posted here and not through Fail because this callback also takes an account. The default
    // one is just a filler; the error tells the outcome.
    if (done) Services::Get().mainThread().Post([done = std::move(done)] { done(kUnavailable, SignInAccount{}); });
}

void DesktopGameServices::UnlockAchievement(const std::string& id, SdkDone done) {
    log::Info("Achievement {} unlocked: {}", id, kUnavailable);
    Fail(std::move(done));
}

void DesktopGameServices::IncrementAchievement(const std::string& id, int steps, SdkDone done) {
    log::Info("Achievement {} +{}: {}", id, steps, kUnavailable);
    Fail(std::move(done));
}

bool DesktopGameServices::ShowAchievements() {
    log::Info("Achievements screen: {}", kUnavailable);
    return false;
}

} // namespace eng::device
