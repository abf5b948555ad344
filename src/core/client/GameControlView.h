#pragma once

#include "core/ClientObjectView.h"

namespace Game {

class GameControl;

// The client object as core base sees it (ClientObjectView): the process's client object (GameControl::Existing,
// made on first use where a routine host is asked for), or the one a test names. Installed by core's install.
class GameControlView final : public ClientObjectView {
public:
    explicit GameControlView(GameControl* fixed = nullptr) : fixed_(fixed) {}

    eng::Component* RoutineHost() override;
    bool InLoginState() const override;
    int NowLanguage() const override;
    void ChangeLanguage(int language) override;
    CustomSetting* LocalSettings() override;
    AccountManager* AccountModel() override;
    StartupClient* Startup() override;

private:
    GameControl* Existing() const;

    GameControl* fixed_ = nullptr;
};

} // namespace Game
