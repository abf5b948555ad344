#include "devtools/DevtoolsInstall.h"

#include "account/model/ManagerRegistry.h"
#include "core/ClientServices.h"
#include "devtools/AnalysisManager.h"
#include "devtools/GmManager.h"
#include "devtools/data/TestEquipStaticData.h"

namespace Game {

void RegisterDevtoolsManagers() {
    ManagerRegistry::RegisterEach<AnalysisManager, GmManager>();
}

void InstallDevtools(ClientServices& services) {
    RegisterDevtoolsManagers();
    TestEquipStaticData::RegisterParseEntry();
    // The loading log on the log overlay and the test-account choice in front of the loading panel.
    RegisterDevtoolsScreens(services);
}

} // namespace Game
