#pragma once

namespace Game {

class ClientServices;

// The items folder's part of the composition root: the item tables, the item information host, the reward rows'
// drop preview and the item grid's binding. Called once by the
// composition root; main thread only.
void InstallItems(ClientServices& services);

} // namespace Game
