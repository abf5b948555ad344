#include "activities/ActivitiesInstall.h"

#include <memory>

#include "account/ManagerRegistry.h"
#include "activities/ActivityManager.h"
#include "activities/BusinessActivityManager.h"
#include "activities/CarnivalManager.h"
#include "activities/CostGoldRewardManager.h"
#include "activities/FirstAddGoldManager.h"
#include "activities/GrowthPlanManager.h"
#include "activities/SerialNumberManager.h"

namespace Game {

void RegisterActivitiesManagers() {
    ManagerRegistry::RegisterEach<ActivityManager, BusinessActivityManager, CarnivalManager, CostGoldRewardManager,
                                  FirstAddGoldManager, GrowthPlanManager, SerialNumberManager>();
}

void InstallActivities(ClientServices&) {
    RegisterActivitiesManagers();
}

} // namespace Game
