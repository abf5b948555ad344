/*
 * Answers sign-in and achievement calls from values the test sets, recording the calls as they
 * arrive. SignIn wraps the caller's callback with Finishing, then either posts it to the main
 * thread or parks it in held_ for CompleteSignIn to post. The signed-in state therefore changes
 * when the answer runs, not when SignIn returns.
 */
#include "engine/device/sdk/FakeGameServices.h"

#include "engine/device/Services.h"

namespace eng::device {

// The state is updated before the callback, so IsSignedIn is already right inside it. A failed
// sign-in also clears an earlier signed-in state.
SdkCallback<SignInAccount> FakeGameServices::Finishing(SdkCallback<SignInAccount> done) {
    return [this, done = std::move(done)](const std::string& error, const SignInAccount& result) {
        signedIn_ = error.empty();
        if (done) done(error, result);
    };
}

void FakeGameServices::SignIn(bool silent, SdkCallback<SignInAccount> done) {
    ++signInCount_;
    lastSilent_ = silent;
    if (holdSignIn) {
        std::lock_guard lock(mutex_);
        // One slot only: a second held sign-in replaces the first, whose callback then never runs.
        held_ = Finishing(std::move(done));
        return;
    }
    Services::Get().mainThread().Post(
        [done = Finishing(std::move(done)), error = signInError,
         result = signInError.empty() ? account : SignInAccount{{}, {}, {}, signInStatusCode}] {
            done(error, result);
        });
}

bool FakeGameServices::CompleteSignIn(const std::string& error, const SignInAccount& result) {
    SdkCallback<SignInAccount> done;
    {
        std::lock_guard lock(mutex_);
        done = std::move(held_);
        held_ = nullptr;
    }
    if (!done) return false;
    // Posted after the lock is released; signedIn_ is thus written on the main thread even when
    // the test completes from another.
    Services::Get().mainThread().Post([done = std::move(done), error, result] { done(error, result); });
    return true;
}

void FakeGameServices::UnlockAchievement(const std::string& id, SdkDone done) {
    unlocked_.push_back(id);
    if (done) Services::Get().mainThread().Post([done = std::move(done), e = achievementError] { done(e); });
}

void FakeGameServices::IncrementAchievement(const std::string& id, int steps, SdkDone done) {
    increments_.emplace_back(id, steps);
    if (done) Services::Get().mainThread().Post([done = std::move(done), e = achievementError] { done(e); });
}

bool FakeGameServices::ShowAchievements() {
    if (!signedIn_) return false;
    ++achievementsShown_;
    return true;
}

} // namespace eng::device
