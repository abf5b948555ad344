#pragma once

namespace Game {

class ClientServices;

// The progression folder's part of the composition root: the item screens' link to the adventure map and the loading
// panel's view of the stage's scene load. Called once by the composition root; main thread only.
void InstallProgression(ClientServices& services);

} // namespace Game
