/*
 * Connects the runes folder to the client in one call: screens on the given services, then the
 * account-model managers, then the table parse entries.
 */
#include "runes/RunesInstall.h"

#include "account/model/ManagerRegistry.h"
#include "runes/GemManager.h"
#include "runes/RuneManager.h"
#include "runes/RunesTableRegistration.h"

namespace Game {

void RegisterRunesManagers() {
    ManagerRegistry::RegisterEach<GemManager, RuneManager>();
}

void InstallRunes(ClientServices& services) {
    RegisterRunesScreens(services);
    RegisterRunesManagers();
    RunesTableRegistration::RegisterParseEntries();
}

} // namespace Game
