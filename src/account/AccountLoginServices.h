#pragma once

#include <memory>

#include "core/LoginServices.h"

namespace Game {

class ClientServices;

// The login driver's services as the account folder answers them: the edition controllers (PendrixControl, then
// NalvexControl, then SocialControl, and FBHelper's social ids), the client object's AccountManager, the post-login
// requests and the platform managers (AdModManager, AnalysisEventManager, the notification and advert-id
// components).
class AccountLoginControllers final : public LoginControllers {
public:
    eng::Routine CoInitLoginChoice(GameControl& control) override;
    eng::Routine ProcessSDKLoginInfo(std::shared_ptr<LoginInfo> scratch) override;
    std::optional<std::string> FBIDFromFBLogin() override;
    std::optional<std::string> FBNameFromFBLogin() override;
    void OnSetLoginInfo(LoginInfo& info) override;
};

class AccountLogin final : public LoginAccount {
public:
    void Login(GameControl& control, const LoginInfo& info, LoginCallback callback) override;
    std::optional<AccountSummary> CurrentAccount(GameControl& control) override;
    void SetName(GameControl& control, const std::string& name, NameCallback callback) override;
};

// The activity schedule and the first-failed-game record go to the activity managers through the account model's
// links (AccountModelLinks).
class AccountPostLoginRequests final : public PostLoginRequests {
public:
    void SendDeviceInfo(GameControl& control) override;
    void QueryPostLoginSettings(GameControl& control) override;
    void QueryFirstFailGame(GameControl& control) override;
    // No guild-boss panel is built yet: nothing to schedule.
    void GuildBossSetNextQueryTime() override {}
};

class AccountLoginPlatformStarts final : public LoginPlatformStarts {
public:
    void InitAdverts() override;
    void LoginAnalytics(const LoginAccount::AccountSummary& account, const std::string& serverText) override;
    void CreateAccountEvent() override;
    LocalNotificationNew* AddLocalNotification(eng::GameObject& clientObject) override;
    MobileAdsControl* AddMobileAds(eng::GameObject& adsObject) override;
};

// Sets the four on `services` (part of InstallAccount; tests of the login driver call it alone).
void InstallLoginServices(ClientServices& services);

} // namespace Game
