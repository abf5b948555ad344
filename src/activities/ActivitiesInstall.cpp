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
#include "activities/data/SerialNumberEventInfo.h"
#include "activities/ui/ActivityEventButton.h"
#include "activities/ui/ActivityListPanel.h"
#include "activities/ui/ActivitySevenDayRewardPanel.h"
#include "activities/ui/CarnivalPanel.h"
#include "activities/ui/ElementActivityPanel.h"
#include "activities/ui/ElementActivitySceneUI.h"
#include "activities/ui/FestivalPanel.h"
#include "activities/ui/FestivalStorePanel.h"
#include "activities/ui/HolidayActivityPanel.h"
#include "activities/ui/HolidayTimeItemInfoUI.h"
#include "activities/ui/SerialNumberEventObject.h"
#include "activities/ui/SerialNumberUIControl.h"
#include "activities/ui/widgets/ActivityRemindUI.h"
#include "activities/ui/widgets/ActivityUIControl.h"
#include "activities/ui/widgets/DayActivitySceneUI.h"
#include "content/StaticDataControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "events/SignInRewardItem.h"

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
