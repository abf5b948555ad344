#pragma once

namespace Game {

struct GameStateServices;

// Points the account members of the game-state table at the account model: the account's level and id from its
// summary, the account level table's rows, the game time, the usage report request and the owned role count.
// The platform bridges and the team-slot battle data keep their defaults. Main thread only.
void InstallAccountGameState(GameStateServices& services);

} // namespace Game
