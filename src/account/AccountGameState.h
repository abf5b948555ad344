#pragma once

namespace Game {

struct GameStateServices;

// Points the account members of the game-state table at the account model: the account's level and id from its
// summary, the account level table's rows, the game time, the usage report request, the owned role count, a team
// slot's role turned into battle data, and the developer test fighters with their loader. The platform bridges,
// the tutorial fighter and the first-role fighter keep their defaults. Main thread only.
void InstallAccountGameState(GameStateServices& services);

} // namespace Game
