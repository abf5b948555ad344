#include "pets/PetsInstall.h"

#include "pets/PetsTableRegistration.h"

namespace Game {

void InstallPets(ClientServices& /*services*/) {
    PetsTableRegistration::RegisterParseEntries();
}

} // namespace Game
