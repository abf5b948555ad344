#pragma once

#include <string_view>

namespace eng {
class Component;
} // namespace eng

namespace Game {

class AccountManager;
class CustomSetting;
class StartupClient;

// What the client core, its toolkit and the content layer reach of the client object (GameControl) without
// knowing it: where helpers run their routines, whether the game is at the login, the interface language and its
// change, the local settings, the account model and the start-up state. A client service (ClientServices); core's
// client object installs the view of itself. Main thread only.
class ClientObjectView {
public:
    static constexpr std::string_view ServiceName = "ClientObjectView";
    class Default;

    virtual ~ClientObjectView() = default;

    // The component the helpers' routines (picture downloads, screenshots) run on: the client object, made on
    // first use.
    virtual eng::Component* RoutineHost() = 0;
    // The game is at the login (also while no client object exists).
    virtual bool InLoginState() const = 0;
    // The stored interface language, else the build's default language.
    virtual int NowLanguage() const = 0;
    // Runs the language change on the client object, so that it outlives the screen that asked for it.
    virtual void ChangeLanguage(int language) = 0;
    // The client object's local settings, account model and start-up state; null while no client object exists.
    virtual CustomSetting* LocalSettings() = 0;
    virtual AccountManager* AccountModel() = 0;
    virtual StartupClient* Startup() = 0;
};

// No client object: routines run on the toolkit's own host, the game is at the login, English, a language change
// is only logged, and there are no settings, account model or start-up state.
class ClientObjectView::Default final : public ClientObjectView {
public:
    eng::Component* RoutineHost() override;
    bool InLoginState() const override { return true; }
    int NowLanguage() const override;
    void ChangeLanguage(int language) override;
    CustomSetting* LocalSettings() override { return nullptr; }
    AccountManager* AccountModel() override { return nullptr; }
    StartupClient* Startup() override { return nullptr; }
};

} // namespace Game
