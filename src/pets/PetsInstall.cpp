/*
 * Wires the pets folder into the program: its screens, account managers, table parsers and the 2D
 * pet component. The screens step alone takes the services passed in; the other steps write to
 * process-wide registries.
 */
#include "pets/PetsInstall.h"

#include "account/model/ManagerRegistry.h"
#include "engine/assets/ComponentRegistry.h"
#include "pets/AccountBuffManager.h"
#include "pets/PetFateManager.h"
#include "pets/PetManager.h"
#include "pets/PetPuppetControl.h"
#include "pets/PetQuestManager.h"
#include "pets/PetSendEnergyManager.h"
#include "pets/PetsTableRegistration.h"

namespace Game {

void RegisterPetsManagers() {
    // A manager class of this folder that the account model should have must be added to this
    // list.
    ManagerRegistry::RegisterEach<AccountBuffManager, PetFateManager, PetManager, PetQuestManager,
                                  PetSendEnergyManager>();
}

void InstallPets(ClientServices& services) {
    RegisterPetsScreens(services);
    RegisterPetsManagers();
    PetsTableRegistration::RegisterParseEntries();
    // The 2D pet, which the lobby scene and the pet screens hold.
    eng::ComponentRegistry::Instance().Register<PetPuppetControl>();
}

} // namespace Game
