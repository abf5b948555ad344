#pragma once

namespace Game {

struct GameStateServices;

// Points the account members of the game-state table at the account model: the account's level and id from its
// summary, the account level table's rows, the game time, the usage report request, the owned role count, a team
// slot's role turned into battle data (the first owned role for slot 0 of a level without roles), the tutorial
// fighter, the platform bridges, and the developer test fighters with their loader. Main thread only.
void InstallAccountGameState(GameStateServices& services);

} // namespace Game
