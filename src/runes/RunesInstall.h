#pragma once

namespace Game {

class ClientServices;

// The runes folder's part of the composition root: the item screens' links to the rune view and the rune panels. Called
// once by the composition root; main thread only.
void InstallRunes(ClientServices& services);

} // namespace Game
