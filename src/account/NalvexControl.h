#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Game {

enum class NalvexChannel;
class LoginInfo;
class NalvexLogin;
class NalvexUser;
class NalvexWebSend_Register;

// The portal edition's login controller: signs the player in to the portal's web service (an OAuth2 token by the
// password grant, then the signed-in user) before the game-server login, registers new portal accounts, and keeps
// the portal user id and access token for the login body. The client object always holds one: a detached
// controller made with it, replaced by a component on its scene object when the build allows the portal login.
// Hosts and client credentials are edition settings (EditionKeySetting). No token, secret, password or address
// carrying a token is ever logged. Main thread only.
class NalvexControl : public eng::Component {
public:
    // Which of the portal's deployments the client talks to (the build setting of the same name).
    using NalvexChannel = Game::NalvexChannel;
    using Completion = std::function<void()>;

    // Stored setting: the portal user name of the last successful login.
    static constexpr const char* UserNameKey = "UserName";
    // The protected credential-store entry holding the password of the last successful login.
    static constexpr const char* PasswordCredentialKey = "NalvexLoginPassword";
    static constexpr const char* TokenPath = "/oauth/v2/token";
    // The user query keeps the portal's form: the token travels as the query value, percent-encoded.
    static constexpr const char* UserPath = "/api/users/self?access_token={0}";
    static constexpr const char* RegisterPath = "/api/v1/register";
    static constexpr const char* TermsOfUsePath = "/en/terms-of-use";
    static constexpr const char* PasswordResetPath = "/en/password/new";

    // The last token reply; none until a token request has succeeded.
    std::shared_ptr<NalvexLogin> nalvexLogin;
    // The last user-query reply; none until a user query has succeeded.
    std::shared_ptr<NalvexUser> nalvexUser;
    // A token request and the user query after it have both succeeded; never cleared during the process.
    bool isFinish = false;

    // The client object's controller; null without a client object.
    static NalvexControl* Current();

    // The deployment in use: MiscSetting::NalvexChannel, any value other than Stage and Official counting as Dev.
    static NalvexChannel Channel();
    static std::string Host();
    static std::string OfficialHost();
    static std::string Token_Url();
    // The user-query address with the token percent-encoded into it. Never log it.
    static std::string GET_User_Url(std::string_view accessToken);
    static std::string New_Account_Url();
    static std::string CLIENT_ID();
    static std::string CLIENT_SECRET();
    // On the production host whatever the deployment.
    static std::string RegisterUrl();
    static std::string TermsOfUseUrl();
    static std::string PasswordResetUrl();

    // The login road's step: opens the login panel and waits, without a time limit, for a finished portal login;
    // then writes the portal user id and the access token into the body. Ends at once with the switch off.
    eng::Routine ProcessSDKLoginInfo(std::shared_ptr<LoginInfo> info);
    // Writes the held portal user id (DrelvoID) and access token (Token) into a game-server login body when the
    // switch is on and a portal login has finished; otherwise writes nothing.
    static void OnSetLoginInfo(LoginInfo& info);

    // The panel's login and registration callbacks: start the routines below on this controller.
    void CoGetLoginRequestToken(const std::string& userName, const std::string& password, Completion completion);
    void CoGetRegisterRequestToken(const NalvexWebSend_Register& registration, Completion completion);

    // Token request (then the user query); its completion runs once both have succeeded.
    eng::Routine GetRequestToken(std::string userName, std::string password, Completion completion);
    eng::Routine GetRequestUser(Completion completion);
    // Registration; its completion runs when the portal accepted the account.
    eng::Routine GetRegisterRequestToken(std::shared_ptr<NalvexWebSend_Register> registration, Completion completion);

    bool WantsUpdate() const override { return false; }
    std::string_view TypeName() const override { return "NalvexControl"; }

private:
    static void ShowLoginError();
};

} // namespace Game
