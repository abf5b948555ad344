#pragma once

#include <optional>
#include <string>

#include "engine/device/sdk/SdkCallback.h"

namespace eng::device {

// What a sign-in answers. On success the account; on a failure (the callback's error text is then the platform's
// message) only `failureStatusCode`: the sign-in status code of the failure's first inner error, none when the
// failure held no sign-in error.
struct SignInAccount {
    std::string playerId;
    std::string displayName;
    std::string authCode; // for the game server to verify the sign-in
    std::optional<int> failureStatusCode;
};

// How the platform sign-in is set up before its first sign-in: the web client id the id token is issued for,
// whether an id token is asked for, and whether the game-services sign-in mode is used.
struct SignInConfiguration {
    std::string webClientId;
    bool requestIdToken = false;
    bool useGameSignIn = true;
};

// The error a sign-in completes with when the player closed it.
inline constexpr const char* kSignInCancelled = "cancelled";

// Platform sign-in and the game services that come with it (achievements and their screen). The platform
// completes sign-in on its own thread; implementations move the completion to the main thread. Called on the main
// thread.
class GameServices {
public:
    virtual ~GameServices() = default;

    // Sets the sign-in up; later sign-ins use it.
    virtual void ConfigureSignIn(const SignInConfiguration& configuration) = 0;
    // silent: without any UI, succeeding only when the player signed in before.
    virtual void SignIn(bool silent, SdkCallback<SignInAccount> done) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignOut() = 0;
    virtual void UnlockAchievement(const std::string& id, SdkDone done) = 0;
    virtual void IncrementAchievement(const std::string& id, int steps, SdkDone done) = 0;
    // Shows the platform's achievements screen; false when it cannot (not signed in, no such screen).
    virtual bool ShowAchievements() = 0;
};

} // namespace eng::device
