#pragma once

namespace Game {

class ClientServices;

// The developer tools' part of the composition root: the on-screen log overlay shows the loading log (the paths
// loading and loaded). Called once by the composition root; main thread only.
void InstallDevtools(ClientServices& services);

// Registers this folder's account-model managers (process-wide; calling it again changes nothing; InstallX calls it,
// and so may anything that builds an account model without the whole composition root).
void RegisterDevtoolsManagers();

// Registers this folder's screens: the loading log's view on the log overlay (LoadingLogView), the test-account
// choice in front of the loading panel, and the developer screens other folders open (devtools/data/Screens.h) on the
// set's screen router; InstallDevtools calls it.
void RegisterDevtoolsScreens(ClientServices& services);

} // namespace Game
