#pragma once

namespace Game {

class ClientServices;

// The activities folder's part of the composition root: its account-model managers. Called once by the composition
// root; main thread only.
void InstallActivities(ClientServices& services);
// Registers this folder's account-model managers (process-wide; calling it again changes nothing; InstallActivities
// calls it, and so may anything that builds an account model without the whole composition root).
void RegisterActivitiesManagers();

// Registers the screens of this folder that other folders open (activities/data/Screens.h) on the set's screen
// router, and the components of the activity pages and their parts (with the defeat screen's and the stage hub's
// activity pages); InstallActivities calls it.
void RegisterActivitiesScreens(ClientServices& services);

} // namespace Game
