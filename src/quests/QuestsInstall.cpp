#include "quests/QuestsInstall.h"

#include "account/model/ManagerRegistry.h"
#include "content/StaticDataControl.h"
#include "quests/QuestManager.h"
#include "quests/QuestManagerLinks.h"
#include "quests/QuestsTableRegistration.h"
#include "quests/TeachingBattleHooks.h"
#include "quests/TeachingManager.h"
#include "quests/data/TeachingStaticData.h"

namespace Game {

void RegisterQuestsManagers() {
    ManagerRegistry::RegisterEach<QuestManager, TeachingManager>();
}

void InstallQuests(ClientServices& services) {
    RegisterQuestsManagers();
    RegisterQuestsScreens(services);
    TeachingBattleHooks::Install(services);
    QuestManagerLinks::Install(services);
    QuestsTableRegistration::RegisterParseEntries();
    StaticDataControl::RegisterParseEntry("StaticData/Teaching", &TeachingStaticData::InitStaticData);
}

} // namespace Game
