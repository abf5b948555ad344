#pragma once

namespace Game {

class ClientServices;

// The shops folder's part of the composition root: the shop tables and the item screens' links to the treasure box, the
// summon result and the shop screen. Called once by the composition root; main thread only.
void InstallShops(ClientServices& services);

} // namespace Game
