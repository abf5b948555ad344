#pragma once

namespace Game {

class ClientServices;

// The items folder's part of the composition root: the item tables, the item information host, the reward rows'
// drop preview, the item grid's binding and the battle's items (ItemBattleLinks). Called once by the
// composition root; main thread only.
void InstallItems(ClientServices& services);

// Registers this folder's account-model managers (process-wide; calling it again changes nothing; InstallX calls it,
// and so may anything that builds an account model without the whole composition root).
void RegisterItemsManagers();

// Registers this folder's screens: the item screens' components and the item information host (ItemInfoViews), and
// the item screens other folders open (items/data/Screens.h) on the set's screen router; InstallItems calls it.
void RegisterItemScreens(ClientServices& services);

} // namespace Game
