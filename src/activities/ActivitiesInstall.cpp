/*
 * Connects the activity features to the rest of the client: screens through the given services,
 * managers through the process-wide registry and a static table through its parser.
 */
#include "activities/ActivitiesInstall.h"

#include <memory>

#include "account/model/ManagerRegistry.h"
#include "activities/ActivityManager.h"
#include "activities/BusinessActivityManager.h"
#include "activities/CarnivalManager.h"
#include "activities/CostGoldRewardManager.h"
#include "activities/FirstAddGoldManager.h"
#include "activities/GrowthPlanManager.h"
#include "activities/SerialNumberManager.h"
#include "activities/data/CarnivalRewardStaticData.h"
#include "content/StaticDataControl.h"

namespace Game {

void RegisterActivitiesManagers() {
    ManagerRegistry::RegisterEach<ActivityManager, BusinessActivityManager, CarnivalManager, CostGoldRewardManager,
                                  FirstAddGoldManager, GrowthPlanManager, SerialNumberManager>();
}

void InstallActivities(ClientServices& services) {
    RegisterActivitiesScreens(services);
    RegisterActivitiesManagers();
    // Pairs the table's name with the function that parses it, so the carnival reward rows are
    // read by their own class.
    StaticDataControl::RegisterParseEntry(CarnivalRewardStaticData::TableName,
                                          &CarnivalRewardStaticData::InitStaticData);
}

} // namespace Game
