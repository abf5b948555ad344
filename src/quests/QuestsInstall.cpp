#include "quests/QuestsInstall.h"

#include "account/ManagerRegistry.h"
#include "content/StaticDataControl.h"
#include "quests/QuestManager.h"
#include "quests/QuestStaticData.h"
#include "quests/TeachingManager.h"
#include "quests/TeachingStaticData.h"

namespace Game {

void RegisterQuestsManagers() {
    ManagerRegistry::RegisterEach<QuestManager, TeachingManager>();
}

void InstallQuests(ClientServices& /*services*/) {
    RegisterQuestsManagers();
    StaticDataControl::RegisterParseEntry("StaticData/Quest", &QuestStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry("StaticData/Teaching", &TeachingStaticData::InitStaticData);
}

} // namespace Game
