/*
 * Fills the start-up registries for quests and tutorials: account managers, components, screens,
 * battle hooks and the two table parsers. InstallQuests runs the whole sequence, while the manager
 * and component steps are separate functions that can also run without it.
 */
#include "quests/QuestsInstall.h"

#include "account/model/ManagerRegistry.h"
#include "content/StaticDataControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "quests/QuestManager.h"
#include "quests/QuestsTableRegistration.h"
#include "quests/TeachingBattleHooks.h"
#include "quests/TeachingManager.h"
#include "quests/data/TeachingStaticData.h"
#include "quests/ui/TeachingUIControl.h"

namespace Game {

void RegisterQuestsManagers() {
    ManagerRegistry::RegisterEach<QuestManager, TeachingManager>();
}

void RegisterQuestsComponents() {
    eng::ComponentRegistry::Instance().Register<TeachingUIControl>();
}

void InstallQuests(ClientServices& services) {
    RegisterQuestsManagers();
    RegisterQuestsComponents();
    RegisterQuestsScreens(services);
    TeachingBattleHooks::Install(services);
    QuestsTableRegistration::RegisterParseEntries();
    // The parser is only bound here; it runs when the table's text is loaded, so the binding has
    // to come first.
    StaticDataControl::RegisterParseEntry("StaticData/Teaching", &TeachingStaticData::InitStaticData);
}

} // namespace Game
