#include "lobby/LobbyInstall.h"

#include "lobby/LobbyToolBar.h"

namespace Game {

void InstallLobby(ClientServices& /*services*/) {
    LobbyToolBar::InstallItemLinks();
}

} // namespace Game
