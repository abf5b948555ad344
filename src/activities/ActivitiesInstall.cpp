#include "activities/ActivitiesInstall.h"

#include <memory>

#include "account/model/ManagerRegistry.h"
#include "activities/ActivityEventButton.h"
#include "activities/ActivityListPanel.h"
#include "activities/ActivityManager.h"
#include "activities/ActivityRemindUI.h"
#include "activities/ActivitySevenDayRewardPanel.h"
#include "activities/ActivityUIControl.h"
#include "activities/BusinessActivityManager.h"
#include "activities/CarnivalManager.h"
#include "activities/CarnivalPanel.h"
#include "activities/CostGoldRewardManager.h"
#include "activities/DayActivitySceneUI.h"
#include "activities/ElementActivityPanel.h"
#include "activities/ElementActivitySceneUI.h"
#include "activities/FestivalPanel.h"
#include "activities/FestivalStorePanel.h"
#include "activities/FirstAddGoldManager.h"
#include "activities/GrowthPlanManager.h"
#include "activities/HolidayActivityPanel.h"
#include "activities/HolidayTimeItemInfoUI.h"
#include "activities/SerialNumberEventObject.h"
#include "activities/SerialNumberManager.h"
#include "activities/SerialNumberUIControl.h"
#include "activities/SignInRewardItem.h"
#include "activities/data/CarnivalRewardStaticData.h"
#include "activities/data/SerialNumberEventInfo.h"
#include "content/StaticDataControl.h"
#include "engine/assets/ComponentRegistry.h"

namespace Game {

void RegisterActivitiesManagers() {
    ManagerRegistry::RegisterEach<ActivityManager, BusinessActivityManager, CarnivalManager, CostGoldRewardManager,
                                  FirstAddGoldManager, GrowthPlanManager, SerialNumberManager>();
}

void InstallActivities(ClientServices& services) {
    RegisterActivitiesScreens(services);
    RegisterActivitiesManagers();
    StaticDataControl::RegisterParseEntry(CarnivalRewardStaticData::TableName,
                                          &CarnivalRewardStaticData::InitStaticData);
    // The activity pages and the parts of their templates.
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<ActivityUIControl>();
    registry.Register<ActivityRemindUI>();
    registry.Register<DayActivitySceneUI>();
    registry.Register<HolidayTimeItemInfoUI>();
    registry.Register<ElementActivityPanel>();
    registry.Register<ElementActivitySceneUI>();
    registry.Register<HolidayActivityPanel>();
    registry.Register<FestivalStorePanel>();
    registry.Register<FestivalPanel>();
    registry.Register<SignInRewardItem>();
    registry.Register<SevenDayReward_Panel_Activity>();
    registry.Register<SevenDayReward_Panel_Return>();
    registry.Register<CarnivalPanel_NewAccount>();
    registry.Register<CarnivalPanel_Activity>();
    registry.Register<SerialNumberUIControl>();
    registry.Register<SerialNumberEventInfo>();
    registry.Register<SerialNumberEventObject>();
    registry.Register<ActivityListPanel>();
    registry.Register<ActivityEventButton>();
}

} // namespace Game
