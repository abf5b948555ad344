#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/data/LoginInfo.h"
#include "core/LoginServices.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace Game {

class ClientServices;
class GameControl;
class WWWError;

// The client object's login driver, the last start-up step: the edition's login controllers, the server list,
// "AccountHandler.Login", the account choice when the device holds several accounts, the name of a new account,
// then the post-login work (login report, analytics, device record, notification and advert services) and, one
// frame later, GameReady. The login screen runs CoInitLogin again whenever it restarts login.
//
// What it needs of the edition controllers, the account model and the platform services it reaches through the
// current client services (LoginControllers, LoginAccount, PostLoginRequests, LoginPlatformStarts), which the
// account folder installs. The login choices the device keeps (the saved server and account, the highlighted
// server) are SavedLogin's, which the login screens change too. Main thread only.
class GameControlLogin {
public:
    // The login request body as this driver fills it; the account call adds the version and session members.
    using LoginFields = LoginInfo;
    using AccountSummary = LoginAccount::AccountSummary;
    using AccountList = LoginAccount::AccountList;
    using LoginCallback = LoginAccount::LoginCallback;
    using NameCallback = LoginAccount::NameCallback;

    // Sets the driver with the request layer's global handlers (LoginDriver), the request layer's account links
    // and session-error box on `services`, and registers the components of the splash and opening scenes and of
    // the login panels for their templates.
    static void Install(ClientServices& services);

    // The driver (a routine run by the client object).
    static eng::Routine CoInitLogin(GameControl& control);
    // Opens the server list and logs in on the chosen server.
    static void LoginGameServer();
    // Handles the reply of every login request sent here.
    static void LoginGameServerCallback(std::shared_ptr<WWWError> error, std::shared_ptr<AccountList> accounts);
    // Fills the social and edition ids.
    static void SetSocialID(LoginFields& info);
    // Asks a new account for its name until the server accepts one.
    static void ProcessInputName();

    // The analytics server text: "<Name>(<id>)" of the client object's confirmed server, else the game-server
    // address.
    static std::string ServerText();
    // The name suggestions of the name box (the story player's random names): texts of "UI_Role1Name1",
    // "UI_Role1Name2", ... then "UI_Role2Name1", ...; and of "UI_PreRoleName1", ...
    static std::vector<std::string> GetAllRandomNames();
    static std::vector<std::string> PreRoleRandomNames();

private:
    static void SendLogin(const LoginFields& info);
};

} // namespace Game
