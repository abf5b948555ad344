#include "account/AccountInstall.h"

#include <memory>

#include "account/ui/AccountInfoListPanel.h"
#include "account/ui/LoginBulletinUIControl.h"
#include "account/ui/LoginUIControl.h"
#include "account/ui/ServerSelectPanel.h"
#include "core/ClientServices.h"
#include "core/ui/NewLoadingPanel.h"

namespace Game {

void RegisterAccountScreens(ClientServices& services) {
    LoginUIControl::Install(services);
    // The loading panel keeps the login road's account list, server selection and bulletin in front of it.
    NewLoadingPanel::SetFrontLookup(services, "AccountInfoListPanel",
                                    &NewLoadingPanel::FirstActive<AccountInfoListPanel>);
    NewLoadingPanel::SetFrontLookup(services, "ServerSelectPanel", &NewLoadingPanel::FirstActive<ServerSelectPanel>);
    NewLoadingPanel::SetFrontLookup(services, "LoginBulletinUIControl",
                                    &NewLoadingPanel::FirstActive<LoginBulletinUIControl>);
    // The language change goes back to the login scene through the login screen's re-entry.
    services.Set<LoginReturn>(std::make_shared<LoginUIControl::Return>());
}

} // namespace Game
