#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Game {

// The platform sign-in: signs the player in with the platform account and answers its user id (the login
// choice's and the bind panel's "GoogleID"); signs out at logout in the Korea area. Static operations only.
class GoogleSignInControl {
public:
    static constexpr const char* TestIDInEditor = "G12345";
    static constexpr const char* CanceledError = "Canceled";

    // Exactly one of the two is set. Always called on the main thread, at a later frame.
    using SignInCallback = std::function<void(std::optional<std::string> error, std::optional<std::string> userId)>;

    // The first sign-in of the process sets the service up: an id-token request for MiscSetting::WebClientID,
    // without the game-services sign-in mode.
    static void SignIn(SignInCallback callback);
    // Signs out of the sign-in service only in the Korea area and only when the account has a bound GoogleID.
    static void SignOut();
};

} // namespace Game
