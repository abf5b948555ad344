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
#include "pets/ui/PetAddClassUI.h"
#include "pets/ui/PetAddExpUI.h"
#include "pets/ui/PetFateItem.h"
#include "pets/ui/PetInfoUIControl.h"
#include "pets/ui/PetSelectListControl.h"
#include "pets/ui/PetSelectUIControl.h"
#include "pets/ui/widgets/PetIconControl.h"

namespace Game {

void RegisterPetsManagers() {
    ManagerRegistry::RegisterEach<AccountBuffManager, PetFateManager, PetManager, PetQuestManager,
                                  PetSendEnergyManager>();
}

void InstallPets(ClientServices& services) {
    RegisterPetsScreens(services);
    RegisterPetsManagers();
    PetsTableRegistration::RegisterParseEntries();
    // The pet list and icon that team screens embed.
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<PetSelectListControl>();
    registry.Register<PetIconControl>();
    // The pet info panel, its level-up and class-up pages, its fate cells, the 2D pet and the pet picker.
    registry.Register<PetInfoUIControl>();
    registry.Register<PetAddExpUI>();
    registry.Register<PetAddClassUI>();
    registry.Register<PetFateItem>();
    registry.Register<PetFateIcon>();
    registry.Register<PetPuppetControl>();
    registry.Register<PetSelectUIControl>();
}

} // namespace Game
