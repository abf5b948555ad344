#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/routine/Routine.h"

namespace eng {
class GameObject;
} // namespace eng

namespace Game {

class GameControl;
class LocalNotificationNew;
class LoginInfo;
class MobileAdsControl;
class WWWError;

// What the login driver (GameControlLogin) needs of the rest of the client, split by role: the edition's login
// controllers, the account calls, the requests sent after a login and the platform services a login starts.
// Client services (ClientServices); the account folder, which owns the controllers, the account model and the
// platform managers, installs all four. Main thread only.

// The edition's login controllers: the login choice, the portal login and the ids each adds to a login body.
class LoginControllers {
public:
    static constexpr std::string_view ServiceName = "LoginControllers";
    class Default;

    virtual ~LoginControllers() = default;
    // The login choice (platform sign-in, social network or guest); ends once the choice is made.
    virtual eng::Routine CoInitLoginChoice(GameControl& control) = 0;
    // The portal login on a scratch body; ends at once outside the portal edition.
    virtual eng::Routine ProcessSDKLoginInfo(std::shared_ptr<LoginInfo> scratch) = 0;
    // The social-network id and name of the last social-network login.
    virtual std::optional<std::string> FBIDFromFBLogin() = 0;
    virtual std::optional<std::string> FBNameFromFBLogin() = 0;
    // The edition controllers add their ids to a body in this order: the login choice, the portal, the game
    // services; a later one overwrites what an earlier one wrote in the same field.
    virtual void OnSetLoginInfo(LoginInfo& info) = 0;
};

// No edition controllers: a guest at once, no portal, no ids.
class LoginControllers::Default : public LoginControllers {
public:
    eng::Routine CoInitLoginChoice(GameControl& control) override;
    eng::Routine ProcessSDKLoginInfo(std::shared_ptr<LoginInfo> scratch) override;
    std::optional<std::string> FBIDFromFBLogin() override { return std::nullopt; }
    std::optional<std::string> FBNameFromFBLogin() override { return std::nullopt; }
    void OnSetLoginInfo(LoginInfo&) override {}
};

// The account calls of a login: "AccountHandler.Login", the account the model now holds, "AccountHandler.SetName".
class LoginAccount {
public:
    static constexpr std::string_view ServiceName = "LoginAccount";
    class Default;

    // What the driver reads of an account (the account summary of a login reply or an account list).
    struct AccountSummary {
        std::string id;
        std::string DBID;
        std::string Name;
        int Level = 0;
        bool HasGuild = false;
        // What the account choice's cells draw besides the name and level.
        std::string HeadPic;
        std::string HeadFrame;
        eng::DateTime LastLogin;
    };
    using AccountList = std::vector<AccountSummary>;
    // A login reply: an error, or an account list to choose from, or neither (the account model is filled).
    using LoginCallback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<AccountList>)>;
    using NameCallback = std::function<void(std::shared_ptr<WWWError>, std::optional<std::string> newName)>;

    virtual ~LoginAccount() = default;
    // Sends the login body (the call adds the version and session members); the account model is filled from an
    // accepted reply before the callback runs.
    virtual void Login(GameControl& control, const LoginInfo& info, LoginCallback callback) = 0;
    // The account the client object's account model holds now, or none.
    virtual std::optional<AccountSummary> CurrentAccount(GameControl& control) = 0;
    virtual void SetName(GameControl& control, const std::string& name, NameCallback callback) = 0;
};

// No account model: nothing is sent, no reply comes and no account is held (the login waits).
class LoginAccount::Default : public LoginAccount {
public:
    void Login(GameControl&, const LoginInfo&, LoginCallback) override {}
    std::optional<AccountSummary> CurrentAccount(GameControl&) override { return std::nullopt; }
    void SetName(GameControl&, const std::string&, NameCallback) override {}
};

// What a login asks for once the account is known; the driver reads none of the replies.
class PostLoginRequests {
public:
    static constexpr std::string_view ServiceName = "PostLoginRequests";
    class Default;

    virtual ~PostLoginRequests() = default;
    // "AccountHandler.DeviceInfo".
    virtual void SendDeviceInfo(GameControl& control) = 0;
    // "ActivityHandler.QueryAcivitySettings" and the day's rewarded-advert record ("SdkHandler.QueryAdMob").
    virtual void QueryPostLoginSettings(GameControl& control) = 0;
    // "FirstFailGameHandler.QueryFirstFailGameRecord" then, unless that reward was given, the reward table
    // ("BusinessActivityHandler.QueryFirstFailGameRewardTable").
    virtual void QueryFirstFailGame(GameControl& control) = 0;
    // The guild-boss panel's next query, 30 s from now (an account in a guild).
    virtual void GuildBossSetNextQueryTime() = 0;
};

// No account model: nothing is sent.
class PostLoginRequests::Default : public PostLoginRequests {
public:
    void SendDeviceInfo(GameControl&) override {}
    void QueryPostLoginSettings(GameControl&) override {}
    void QueryFirstFailGame(GameControl&) override {}
    void GuildBossSetNextQueryTime() override {}
};

// The platform services a login starts: rewarded adverts, analytics, attribution, and the notification and
// advert-id components.
class LoginPlatformStarts {
public:
    static constexpr std::string_view ServiceName = "LoginPlatformStarts";
    class Default;

    virtual ~LoginPlatformStarts() = default;
    // Starts the rewarded-advert service (the driver calls it once per run).
    virtual void InitAdverts() = 0;
    // Analytics of a finished login: the account and the server text.
    virtual void LoginAnalytics(const LoginAccount::AccountSummary& account, const std::string& serverText) = 0;
    // The attribution event of a new account.
    virtual void CreateAccountEvent() = 0;
    // The local-notification component added to the client object; the advert-id reader added to its object.
    // Null when there is none.
    virtual LocalNotificationNew* AddLocalNotification(eng::GameObject& clientObject) = 0;
    virtual MobileAdsControl* AddMobileAds(eng::GameObject& adsObject) = 0;
};

// No platform: nothing starts, no event goes out, no component is added.
class LoginPlatformStarts::Default : public LoginPlatformStarts {
public:
    void InitAdverts() override {}
    void LoginAnalytics(const LoginAccount::AccountSummary&, const std::string&) override {}
    void CreateAccountEvent() override {}
    LocalNotificationNew* AddLocalNotification(eng::GameObject&) override { return nullptr; }
    MobileAdsControl* AddMobileAds(eng::GameObject&) override { return nullptr; }
};

} // namespace Game
