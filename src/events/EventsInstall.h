#pragma once

namespace Game {

class ClientServices;

// The events folder's part of the composition root: its account-model managers. Called once by the composition root;
// main thread only.
void InstallEvents(ClientServices& services);
// Registers this folder's account-model managers (process-wide; calling it again changes nothing; InstallEvents calls
// it, and so may anything that builds an account model without the whole composition root).
void RegisterEventsManagers();

// Registers the event screens other folders open (events/data/Screens.h) on the set's screen router; InstallEvents
// calls it.
void RegisterEventsScreens(ClientServices& services);

} // namespace Game
