#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/LoginStep.h"

namespace Game {

class AccountManager;
class LoginBulletinData;

// The requests start-up sends through the client object's account model: the login-step reports and the login
// bulletin. A client service (ClientServices) installed by the account folder. Main thread only.
class StartupRequests {
public:
    static constexpr std::string_view ServiceName = "StartupRequests";
    class Default;
    using BulletinCallback = std::function<void(std::shared_ptr<LoginBulletinData>)>;

    virtual ~StartupRequests() = default;
    // Reports a login step to the server; the reply is not awaited.
    virtual void ReportLoginStep(AccountManager& account, LoginStep step) = 0;
    // Asks for the login bulletin; the callback gets none for an error reply.
    virtual void LoginBulletin(AccountManager& account, BulletinCallback callback) = 0;
};

// A start-up without a game server: no reports; the bulletin answers none at once.
class StartupRequests::Default : public StartupRequests {
public:
    void ReportLoginStep(AccountManager&, LoginStep) override {}
    void LoginBulletin(AccountManager&, BulletinCallback callback) override {
        if (callback) callback(nullptr);
    }
};

} // namespace Game
