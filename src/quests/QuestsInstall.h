#pragma once

namespace Game {

class ClientServices;

// The quests folder's part of start-up: binds the quest and tutorial tables in the design-table registry.
void InstallQuests(ClientServices& services);

// Registers this folder's account-model managers (process-wide; calling it again changes nothing; InstallQuests calls
// it, and so may anything that builds an account model without the whole composition root).
void RegisterQuestsManagers();

} // namespace Game
