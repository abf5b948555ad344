#pragma once

namespace Game {

class ClientServices;

// The runes folder's part of the composition root: the item screens' links to the rune view and the rune panels. Called
// once by the composition root; main thread only.
void InstallRunes(ClientServices& services);

// Registers this folder's account-model managers (process-wide; calling it again changes nothing; InstallRunes calls
// it, and so may anything that builds an account model without the whole composition root).
void RegisterRunesManagers();

// Registers the screens of this folder that other folders open (runes/data/Screens.h) on the set's screen
// router, and the rune view's components and the item screens' links to it (RuneScreens); InstallRunes calls
// it.
void RegisterRunesScreens(ClientServices& services);

} // namespace Game
