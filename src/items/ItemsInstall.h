#pragma once

namespace Game {

class ClientServices;

// The items folder's part of the composition root: the item tables and the item information host. Called once by the
// composition root; main thread only.
void InstallItems(ClientServices& services);

} // namespace Game
