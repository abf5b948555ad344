#pragma once

namespace Game {

class ClientServices;

// Installs the lobby's top bar and main screen as the features' LobbyLinks service (acting on the ones that live at
// each call). Part of the lobby's install; main thread only.
void InstallLobbyLinks(ClientServices& services);

} // namespace Game
