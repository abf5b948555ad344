#pragma once

namespace Game {

class ClientServices;

// The pets folder's part of the composition root: the pet tables. Called once by the composition root; main
// thread only.
void InstallPets(ClientServices& services);

// Registers this folder's account-model managers (process-wide; calling it again changes nothing; InstallPets calls it,
// and so may anything that builds an account model without the whole composition root).
void RegisterPetsManagers();

// Registers the screens of this folder that other folders open (pets/data/Screens.h) on the set's screen
// router, and the components of the pet list, icon, info pages, fate cells and picker; InstallPets calls it.
void RegisterPetsScreens(ClientServices& services);

} // namespace Game
