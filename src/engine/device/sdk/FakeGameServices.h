#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/sdk/GameServices.h"

namespace eng::device {

// Game services answering what the test scripts. Sign-in answers on the next frame, or, with holdSignIn, waits
// until the test completes it with CompleteSignIn, from any thread, as the platform does.
class FakeGameServices final : public GameServices {
public:
    std::string signInError;
    // The sign-in status code a failed sign-in reports with signInError; none for a failure without one.
    std::optional<int> signInStatusCode;
    SignInAccount account{"player-1", "Player One", "auth-code"};
    bool holdSignIn = false;
    std::string achievementError;

    // Completes the sign-in waiting (held) with this outcome; thread-safe. The callback runs on the main thread at
    // the next frame. False when no sign-in waits.
    bool CompleteSignIn(const std::string& error, const SignInAccount& result);

    // Every configuration given, in order.
    const std::vector<SignInConfiguration>& configurations() const { return configurations_; }
    int signInCount() const { return signInCount_; }
    bool lastSignInSilent() const { return lastSilent_; }
    const std::vector<std::string>& unlocked() const { return unlocked_; }
    const std::vector<std::pair<std::string, int>>& increments() const { return increments_; }
    int achievementsShown() const { return achievementsShown_; }

    void ConfigureSignIn(const SignInConfiguration& configuration) override {
        configurations_.push_back(configuration);
    }
    void SignIn(bool silent, SdkCallback<SignInAccount> done) override;
    bool IsSignedIn() const override { return signedIn_; }
    void SignOut() override { signedIn_ = false; }
    void UnlockAchievement(const std::string& id, SdkDone done) override;
    void IncrementAchievement(const std::string& id, int steps, SdkDone done) override;
    bool ShowAchievements() override;

private:
    SdkCallback<SignInAccount> Finishing(SdkCallback<SignInAccount> done);

    std::mutex mutex_;
    SdkCallback<SignInAccount> held_;
    std::vector<SignInConfiguration> configurations_;
    bool signedIn_ = false;
    int signInCount_ = 0;
    bool lastSilent_ = false;
    std::vector<std::string> unlocked_;
    std::vector<std::pair<std::string, int>> increments_;
    int achievementsShown_ = 0;
};

} // namespace eng::device
