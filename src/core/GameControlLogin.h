#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/LoginInfo.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace eng {
class Component;
class GameObject;
} // namespace eng

namespace Game {

class ClientServices;
class GameControl;
class LocalNotificationNew;
class MobileAdsControl;
class WWWError;

// The client object's login driver, the last start-up step: the edition's login controllers, the server list,
// "AccountHandler.Login", the account choice when the device holds several accounts, the name of a new account,
// then the post-login work (login report, analytics, device record, notification and advert services) and, one
// frame later, GameReady. The login screen runs CoInitLogin again whenever it restarts login.
//
// What it needs of the account model, the edition controllers and the platform services goes through Services,
// each member defaulting to the real call (the account calls go to the client object's AccountManager). Main
// thread only.
class GameControlLogin {
public:
    // The login request body as this driver fills it; the account call adds the version and session members.
    using LoginFields = LoginInfo;
    // What the driver reads of an account (the account summary of a login reply or an account list).
    struct AccountSummary {
        std::string id;
        std::string DBID;
        std::string Name;
        int Level = 0;
        bool HasGuild = false;
    };
    // A game server of the server list.
    struct ServerInfo {
        std::string id;
        std::string Name;
    };
    using AccountList = std::vector<AccountSummary>;
    // A login reply: an error, or an account list to choose from, or neither (the account model is filled).
    using LoginCallback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<AccountList>)>;
    using NameCallback = std::function<void(std::shared_ptr<WWWError>, std::optional<std::string> newName)>;

    struct Services {
        // Step 1: the login-choice controller. Default: PendrixControl::CoInit.
        std::function<eng::Routine(GameControl&)> CoInitLoginChoice;
        // Step 2: the portal login on a scratch body. Default: the client object's NalvexControl step (ends at once
        // with the portal switch off).
        std::function<eng::Routine(std::shared_ptr<LoginFields>)> ProcessSDKLoginInfo;
        // The edition controllers adding their ids to a body, in this order after the social-network id: the
        // login choice (default PendrixControl::OnSetLoginInfo), the portal (default NalvexControl::OnSetLoginInfo),
        // the game services (default SocialControl::OnSetLoginInfo). A later one overwrites
        // what an earlier one wrote in the same field.
        std::function<void(LoginFields&)> LoginChoiceOnSetLoginInfo;
        std::function<void(LoginFields&)> PortalOnSetLoginInfo;
        std::function<void(LoginFields&)> SocialOnSetLoginInfo;
        // The social-network id and name of the last social-network login. Default: FBHelper's (stored "FBID",
        // "FBName").
        std::function<std::optional<std::string>()> FBIDFromFBLogin;
        std::function<std::optional<std::string>()> FBNameFromFBLogin;
        // "AccountHandler.Login". Default: AccountManager::Login, which fills the account model from the reply.
        std::function<void(GameControl&, const LoginFields&, LoginCallback)> Login;
        // The account now held by the client object's account model (its AccountData's info), or none.
        std::function<std::optional<AccountSummary>(GameControl&)> CurrentAccount;
        // "AccountHandler.SetName". Default: AccountManager::SetName.
        std::function<void(GameControl&, const std::string& name, NameCallback)> SetName;
        // Requests whose replies the driver does not read: "AccountHandler.DeviceInfo" (default
        // AccountManager::SendDeviceInfo); each other default sends its route and ignores the reply:
        // "ActivityHandler.QueryAcivitySettings", "SdkHandler.QueryAdMob" (through the account model's
        // AdModManager, which keeps the record, when there is one), "FirstFailGameHandler.QueryFirstFailGameRecord"
        // then, unless that reward was given, "BusinessActivityHandler.QueryFirstFailGameRewardTable".
        std::function<void(GameControl&)> SendDeviceInfo;
        std::function<void(GameControl&)> QueryPostLoginSettings;
        std::function<void(GameControl&)> QueryFirstFailGame;
        // Starts the rewarded-advert service (called once per process). Default: AdModManager::Start.
        std::function<void()> InitAdverts;
        // Analytics of a finished login: the account and the server text. Default: AnalysisEventManager's user,
        // level and server events.
        std::function<void(const AccountSummary&, const std::string& serverText)> LoginAnalytics;
        // The attribution event of a new account. Default: AnalysisEventManager::CreateAccountEvent.
        std::function<void()> CreateAccountEvent;
        // The guild-boss panel's next query, 30 s from now. Default: none.
        std::function<void()> GuildBossSetNextQueryTime;
        // The local-notification component added to the client object; the advert-id reader on its object.
        // Defaults: a LocalNotificationNew and a MobileAdsControl component.
        std::function<LocalNotificationNew*(eng::GameObject& clientObject)> AddLocalNotification;
        std::function<MobileAdsControl*(eng::GameObject& adsObject)> AddMobileAds;
    };
    // The driver's services, kept with the current client services (ClientServices::Own): a fresh set starts
    // every member at its default.
    static Services& Current();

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

    // The stored server id last chosen ("DBID"; empty when never chosen).
    static std::string SavedDBID();
    static void SetSavedDBID(const std::string& id);
    // The account id last logged in on the saved server ("AID_" + the saved server id; empty when none).
    static std::string SavedID();
    static void SetSavedID(const std::string& id);
    static std::string SavedIDKey();

    // The server highlighted in the server list; none until one is. The confirmed one becomes the client object's
    // SelectDBInfo.
    static inline std::optional<ServerInfo> SelectDBInfo;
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
