#include "pets/PetsInstall.h"

#include "engine/assets/ComponentRegistry.h"
#include "pets/PetIconControl.h"
#include "pets/PetSelectListControl.h"
#include "pets/PetsTableRegistration.h"

namespace Game {

void InstallPets(ClientServices& /*services*/) {
    PetsTableRegistration::RegisterParseEntries();
    // The pet list and icon that team screens embed.
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<PetSelectListControl>();
    registry.Register<PetIconControl>();
}

} // namespace Game
