#pragma once

namespace Game {

class ClientServices;

// The roles folder's part of the composition root: its account-model managers. Called once by the composition root;
// main thread only.
void InstallRoles(ClientServices& services);
// Registers this folder's account-model managers (process-wide; calling it again changes nothing; InstallRoles calls
// it, and so may anything that builds an account model without the whole composition root).
void RegisterRolesManagers();

// Registers the screens of this folder that other folders open (roles/data/Screens.h) on the set's screen
// router, and the components of the role picker the team screen embeds; InstallRoles calls it.
void RegisterRolesScreens(ClientServices& services);

} // namespace Game
