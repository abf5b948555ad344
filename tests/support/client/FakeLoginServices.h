#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/AccountLoginServices.h"
#include "core/ClientServices.h"
#include "core/LoginServices.h"

namespace gc_test {

// The edition's login controllers of the account folder, with the login choice the test sets in place of theirs
// (none: theirs).
class FakeLoginControllers final : public Game::LoginControllers {
public:
    std::function<eng::Routine(Game::GameControl& control)> coInitLoginChoice;
    eng::Routine CoInitLoginChoice(Game::GameControl& control) override {
        return coInitLoginChoice ? coInitLoginChoice(control) : real_.CoInitLoginChoice(control);
    }
    eng::Routine ProcessSDKLoginInfo(std::shared_ptr<Game::LoginInfo> scratch) override {
        return real_.ProcessSDKLoginInfo(std::move(scratch));
    }
    std::optional<std::string> FBIDFromFBLogin() override { return real_.FBIDFromFBLogin(); }
    std::optional<std::string> FBNameFromFBLogin() override { return real_.FBNameFromFBLogin(); }
    void OnSetLoginInfo(Game::LoginInfo& info) override { real_.OnSetLoginInfo(info); }

    // Installs a fake on the current client services.
    static std::shared_ptr<FakeLoginControllers> Install() {
        auto fake = std::make_shared<FakeLoginControllers>();
        Game::ClientServices::Current().Set<Game::LoginControllers>(fake);
        return fake;
    }

private:
    Game::AccountLoginControllers real_;
};

// The account model's login calls, recording every login body and every name asked for; `answer` may answer a
// login in their place (it returns true when it did).
class FakeLoginAccount final : public Game::LoginAccount {
public:
    std::vector<Game::LoginInfo> logins;
    std::vector<std::string> names;
    std::function<bool(const Game::LoginInfo& info, LoginCallback& callback)> answer;

    void Login(Game::GameControl& control, const Game::LoginInfo& info, LoginCallback callback) override {
        logins.push_back(info);
        if (answer && answer(info, callback)) return;
        real_.Login(control, info, std::move(callback));
    }
    std::optional<AccountSummary> CurrentAccount(Game::GameControl& control) override {
        return real_.CurrentAccount(control);
    }
    void SetName(Game::GameControl& control, const std::string& name, NameCallback callback) override {
        names.push_back(name);
        real_.SetName(control, name, std::move(callback));
    }

    // Installs a fake on the current client services.
    static std::shared_ptr<FakeLoginAccount> Install() {
        auto fake = std::make_shared<FakeLoginAccount>();
        Game::ClientServices::Current().Set<Game::LoginAccount>(fake);
        return fake;
    }

private:
    Game::AccountLogin real_;
};

// The account folder's platform starts, recording the last login's analytics and counting the notification
// components added.
class FakeLoginPlatformStarts final : public Game::LoginPlatformStarts {
public:
    std::string analyticsName;
    std::string serverText;
    int notificationsAdded = 0;

    void InitAdverts() override { real_.InitAdverts(); }
    void LoginAnalytics(const Game::LoginAccount::AccountSummary& account, const std::string& text) override {
        analyticsName = account.Name;
        serverText = text;
        real_.LoginAnalytics(account, text);
    }
    void CreateAccountEvent() override { real_.CreateAccountEvent(); }
    Game::LocalNotificationNew* AddLocalNotification(eng::GameObject& clientObject) override {
        ++notificationsAdded;
        return real_.AddLocalNotification(clientObject);
    }
    Game::MobileAdsControl* AddMobileAds(eng::GameObject& adsObject) override { return real_.AddMobileAds(adsObject); }

    // Installs a fake on the current client services.
    static std::shared_ptr<FakeLoginPlatformStarts> Install() {
        auto fake = std::make_shared<FakeLoginPlatformStarts>();
        Game::ClientServices::Current().Set<Game::LoginPlatformStarts>(fake);
        return fake;
    }

private:
    Game::AccountLoginPlatformStarts real_;
};

} // namespace gc_test
