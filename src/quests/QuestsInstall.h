#pragma once

namespace Game {

class ClientServices;

// The quests folder's part of start-up: binds the quest and tutorial tables in the design-table registry, registers
// the tutorial's battle overlay and installs the tutorial's answer to the battle's hooks (TeachingHooks).
void InstallQuests(ClientServices& services);

// Registers the component types of this folder that battle templates name (the tutorial overlay). Idempotent.
void RegisterQuestsComponents();

// Registers this folder's account-model managers (process-wide; calling it again changes nothing; InstallQuests calls
// it, and so may anything that builds an account model without the whole composition root).
void RegisterQuestsManagers();

// Registers this folder's screens: the tutorial overlay's component (RegisterQuestsComponents), the tutorial's views
// and the quest screens other folders open (quests/data/Screens.h) on the set's screen router; InstallQuests calls
// it.
void RegisterQuestsScreens(ClientServices& services);

} // namespace Game
