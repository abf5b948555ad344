#include "guilds/GuildsInstall.h"

#include "core/ClientServices.h"
#include "core/ui/LobbyPanelOpener.h"
#include "guilds/data/Screens.h"
#include "guilds/ui/GuildPanel.h"

namespace Game {

void RegisterGuildsScreens(ClientServices& services) {
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(GuildScreen, [](const GuildScreenArgs& args) {
        if (!args.pushed) {
            GuildPanel::ShowGuildPanel({});
            return;
        }
        GuildPanel::OpenOrNull(PanelCanvas::Main, [](GuildPanel* guild) {
            if (guild) LobbyPanelOpener::Push(*guild);
        });
    });
}

} // namespace Game
