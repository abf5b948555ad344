#pragma once

namespace Game {

class ClientServices;

// The lobby folder's part of the composition root: the item screens' links to the lobby's top bar. Called once by the
// composition root; main thread only.
void InstallLobby(ClientServices& services);

} // namespace Game
