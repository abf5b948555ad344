#pragma once

#include <string_view>

namespace Game {

// What the language choice reaches outside its panel when the player confirms, besides the client object's language
// change: the login screen's re-entry request and the way back to the login scene. A client service
// (ClientServices); the account folder installs the login screen's. Main thread only.
class LoginReturn {
public:
    static constexpr std::string_view ServiceName = "LoginReturn";
    class Default;

    virtual ~LoginReturn() = default;
    virtual void SetLoginReEnter() = 0;
    virtual void BackToLogin() = 0;
};

// No login screen: a logged note that nothing takes the re-entry request, and loading the scene "login".
class LoginReturn::Default final : public LoginReturn {
public:
    void SetLoginReEnter() override;
    void BackToLogin() override;
};

} // namespace Game
