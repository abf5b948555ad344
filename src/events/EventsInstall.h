#pragma once

namespace Game {

class ClientServices;

// The events folder's part of the composition root: its account-model managers and screen registrations. Called once by
// the composition root; main thread only.
void InstallEvents(ClientServices& services);
// Registers this folder's account-model managers (process-wide; calling it again changes nothing; InstallEvents calls
// it, and so may anything that builds an account model without the whole composition root).
void RegisterEventsManagers();
// Registers the event screens other folders open on the services' screen router (the event hub's pages); InstallEvents
// calls it.
void RegisterEventsScreens(ClientServices& services);

// Registers this folder's screens: the components of the event pages and cells that templates name; InstallEvents
// calls it.
void RegisterEventsScreens(ClientServices& services);

// Registers the event screens other folders open (events/data/Screens.h) on the set's screen router; InstallEvents
// calls it.
void RegisterEventsScreens(ClientServices& services);

} // namespace Game
