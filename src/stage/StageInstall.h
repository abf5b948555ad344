#pragma once

namespace Game {

class ClientServices;

// The stage folder's part of the composition root: the component types of battle scenes, level designs, fighter
// and display templates. Called once by the composition root; main thread only.
void InstallStage(ClientServices& services);

} // namespace Game
