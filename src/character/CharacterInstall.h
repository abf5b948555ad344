#pragma once

namespace Game {

class ClientServices;

// The character folder's part of the composition root: the character and fight tables. Called once by the composition
// root; main thread only.
void InstallCharacter(ClientServices& services);

} // namespace Game
