#pragma once

#include "engine/device/sdk/GameServices.h"

namespace eng::device {

// No platform sign-in on the desktop: sign-in and achievements complete with kUnavailable on the next frame;
// the achievements screen cannot be shown.
class DesktopGameServices final : public GameServices {
public:
    void ConfigureSignIn(const SignInConfiguration& configuration) override;
    void SignIn(bool silent, SdkCallback<SignInAccount> done) override;
    bool IsSignedIn() const override { return false; }
    void SignOut() override {}
    void UnlockAchievement(const std::string& id, SdkDone done) override;
    void IncrementAchievement(const std::string& id, int steps, SdkDone done) override;
    bool ShowAchievements() override;
};

} // namespace eng::device
