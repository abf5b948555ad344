#pragma once

namespace Game {

class ClientServices;

// The equipment folder's part of the composition root: the equipment tables, the item screens' links to the equipment
// view and the bulk equipment panels. Called once by the composition root; main thread only.
void InstallEquipment(ClientServices& services);

} // namespace Game
