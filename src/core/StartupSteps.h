#pragma once

#include <functional>
#include <memory>
#include <string>

#include "account/AccountKeys.h"
#include "engine/routine/Routine.h"

namespace eng {
class GameObject;
}

namespace Game {

class AccountManager;
class GameControl;
class LoginBulletinData;

// The start-up services that other folders provide (login, platform controllers), called by
// the client object through this one table. Each member starts with a default that ends at once (noted per member); the
// folder that owns the service installs its own at start-up, and tests install doubles. The table is kept with the
// current client services, so a fresh set starts at the defaults. Main thread only.
struct StartupSteps {
    static StartupSteps& Current();

    using Done = std::function<void()>;

    // ---- Init ----
    // The request layer's global handlers (transport error, server shut down, locked account). Default: none.
    std::function<void()> InstallNetworkHandlers;
    // Adds the scene-change, shop and tutorial components to the client object. Default: none.
    std::function<void(eng::GameObject& clientObject)> AddClientComponents;
    // Starts the analytics services (devices only). Default: none.
    std::function<void()> StartAnalytics;
    // Creates the non-persistent object of the permission component. Default: UniAndroidPermission::Create.
    std::function<void()> CreatePermissionObject;
    // Reports a login step to the server (reply not awaited). Default: AccountManager::LoginProcessRecord.
    std::function<void(AccountManager&, AccountKeys::LoginStep)> ReportLoginStep;

    // ---- address override and bulletin ----
    // Asks for the login bulletin; none for an error reply. Default: AccountManager::LoginBulletin.
    std::function<void(AccountManager&, std::function<void(std::shared_ptr<LoginBulletinData>)>)> LoginBulletin;
    // Whether the advert service runs in test mode. Default: kept in IsTestServer below.
    std::function<void(bool)> SetAdvertTestServer;
    bool IsTestServer = false;

    // ---- login ----
    // The login driver; it sets GameReady when done. Default: logs that no login driver is installed, sets
    // GameReady and ends.
    std::function<eng::Routine(GameControl&)> CoInitLogin;
};

} // namespace Game
