#pragma once

namespace Game {

class ClientServices;

// The pets folder's part of the composition root: the pet tables. Called once by the composition root; main
// thread only.
void InstallPets(ClientServices& services);

} // namespace Game
