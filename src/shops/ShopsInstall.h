#pragma once

namespace Game {

class ClientServices;

// The shops folder's part of the composition root: the shop tables, the item screens' links to the treasure box, the
// summon result and the shop screen, and what the other folders ask of the shops (ShopLinks). Called once by the
// composition root; main thread only.
void InstallShops(ClientServices& services);

// Registers this folder's account-model managers (process-wide; calling it again changes nothing; InstallShops calls
// it, and so may anything that builds an account model without the whole composition root).
void RegisterShopsManagers();

// Registers the screens of this folder that other folders open (shops/data/Screens.h) on the set's screen
// router, and the shop panels' components and the item screens' links to them (RegisterShopsComponents);
// InstallShops calls it.
void RegisterShopsScreens(ClientServices& services);
// The shop panels' components and the item screens' links to the treasure box, the summon result and the shop
// screen (ShopScreens); RegisterShopsScreens calls it.
void RegisterShopsComponents(ClientServices& services);

// Sets the shop managers' answer to what the other folders ask of the shops (ShopLinks); InstallShops calls it.
void InstallShopLinks(ClientServices& services);

} // namespace Game
