/*
 * Sets up the equipment folder for the composition root: account managers first, then the table
 * parse entries, then the screens.
 */
#include "equipment/EquipmentInstall.h"

#include "account/model/ManagerRegistry.h"
#include "equipment/EquipManager.h"
#include "equipment/EquipmentManager.h"
#include "equipment/EquipmentTableRegistration.h"

namespace Game {

void RegisterEquipmentManagers() {
    ManagerRegistry::RegisterEach<EquipManager, EquipmentManager>();
}

void InstallEquipment(ClientServices& services) {
    // Repeating this is harmless if an account model was built earlier and registered them
    // already.
    RegisterEquipmentManagers();
    EquipmentTableRegistration::RegisterParseEntries();
    RegisterEquipmentScreens(services);
}

} // namespace Game
