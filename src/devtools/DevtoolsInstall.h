#pragma once

namespace Game {

class ClientServices;

// The developer tools' part of the composition root: the on-screen log overlay shows the loading log (the paths
// loading and loaded). Called once by the composition root; main thread only.
void InstallDevtools(ClientServices& services);

} // namespace Game
