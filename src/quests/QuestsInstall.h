#pragma once

namespace Game {

class ClientServices;

// The quests folder's part of start-up: binds the quest and tutorial tables in the design-table registry.
void InstallQuests(ClientServices& services);

} // namespace Game
