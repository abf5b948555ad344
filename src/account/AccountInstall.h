#pragma once

namespace Game {

class ClientServices;

// The account folder's part of the composition root: its tables, the account view of the client object's
// account model, the account members of the game-state table, the login driver's services, the login screen's
// start-up steps and the permission box's way to the system settings. Called once by the composition root; main
// thread only.
void InstallAccount(ClientServices& services);

// Registers this folder's account-model managers (process-wide; calling it again changes nothing; InstallX calls it,
// and so may anything that builds an account model without the whole composition root).
void RegisterAccountManagers();

// Registers this folder's screens: the login screens' components and the login bulletin's view, the account list,
// server selection and bulletin in front of the loading panel, the language change's way back to the login scene
// (LoginReturn), and the account screens other folders open (account/data/Screens.h) on the set's screen router;
// InstallAccount calls it.
void RegisterAccountScreens(ClientServices& services);

} // namespace Game
