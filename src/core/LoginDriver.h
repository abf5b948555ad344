#pragma once

#include <string_view>

#include "engine/routine/Routine.h"

namespace Game {

class GameControl;

// The login side of start-up: the request layer's global handlers (transport error, server shut down, locked
// account), installed once the client object starts, and the login routine, which the client object runs last and
// the login screen again whenever it restarts login. A client service (ClientServices) installed by core's login
// driver. Main thread only.
class LoginDriver {
public:
    static constexpr std::string_view ServiceName = "LoginDriver";
    class Default;

    virtual ~LoginDriver() = default;
    virtual void InstallNetworkHandlers() = 0;
    // Logs in; sets the client object's GameReady when done.
    virtual eng::Routine CoInitLogin(GameControl& control) = 0;
};

// A start-up without login: no handlers; the login routine logs that no login driver is installed, sets GameReady
// and ends at once.
class LoginDriver::Default : public LoginDriver {
public:
    void InstallNetworkHandlers() override {}
    eng::Routine CoInitLogin(GameControl& control) override;
};

} // namespace Game
