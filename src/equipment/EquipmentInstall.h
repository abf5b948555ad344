#pragma once

namespace Game {

class ClientServices;

// The equipment folder's part of the composition root: the equipment tables, the item screens' links to the equipment
// view and the bulk equipment panels. Called once by the composition root; main thread only.
void InstallEquipment(ClientServices& services);

// Registers this folder's account-model managers (process-wide; calling it again changes nothing; InstallX calls it,
// and so may anything that builds an account model without the whole composition root).
void RegisterEquipmentManagers();

// Registers this folder's screens: the equipment view's components and the item screens' links to it
// (EquipmentScreens); InstallEquipment calls it.
void RegisterEquipmentScreens(ClientServices& services);

} // namespace Game
