#pragma once

namespace Game {

class ClientServices;

// The lobby folder's part of the composition root: the item screens' links to the lobby's top bar. Called once by the
// composition root; main thread only.
void InstallLobby(ClientServices& services);

// Registers this folder's screens: the top bar's moves (LobbyBarMoves) and its view for toasts (LobbyBarView), the
// features' way to the bar and the main screen (LobbyLinks, InstallLobbyLinks), the components of the main screen, its
// full-screen view and the panels its screens open; InstallLobby calls it.
void RegisterLobbyScreens(ClientServices& services);

} // namespace Game
