#include "activities/ActivitiesInstall.h"

#include "activities/data/Screens.h"
#include "activities/ui/ActivityListPanel.h"
#include "activities/ui/ActivityPanel.h"
#include "activities/ui/ActivitySevenDayRewardPanel.h"
#include "activities/ui/CarnivalPanel.h"
#include "activities/ui/CompanyProductUIControl.h"
#include "activities/ui/CostGoldRewardPanel.h"
#include "activities/ui/FirstAddGoldPanel.h"
#include "activities/ui/GrowthPlanUIPanel.h"
#include "activities/ui/HolidayActivityPanel.h"
#include "activities/ui/LimitedTimeActivityPanel.h"
#include "activities/ui/SerialNumberUIControl.h"
#include "core/ClientServices.h"
#include "core/ui/PanelLookup.h"

namespace Game {

void RegisterActivitiesScreens(ClientServices& services) {
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(EventPanelScreen, [](const EventPanelArgs& args) {
        ActivityPanel::ShowPanel(args.net, [onShown = args.onShown](ActivityPanel* events) {
            if (events && onShown) onShown();
        });
    });
    router.Register(ActivityListScreen, [](const NoScreenArgs&) { ActivityListPanel::ShowPanel({}); });
    router.Register(LimitedTimeActivityScreen, [](const LimitedTimeActivityArgs& args) {
        LimitedTimeActivityPanel::ShowPanel(args.activity, nullptr);
    });
    router.Register(HolidayActivityScreen,
                    [](const HolidayActivityArgs& args) { HolidayActivityPanel::ShowPanel(args.activity); });
    router.Register(CarnivalScreen, [](const CarnivalArgs& args) {
        CarnivalPanel::ShowPanel(args.newAccount, [newAccount = args.newAccount](CarnivalPanel* panel) {
            if (panel) panel->SetData(newAccount);
        });
    });
    router.Register(ActivitySevenDayRewardScreen, [](const ActivitySevenDayRewardArgs& args) {
        const auto fill = [](ActivitySevenDayRewardPanel* panel) {
            if (panel) panel->SetData(false);
        };
        if (args.returning)
            ActivitySevenDayRewardPanel::ShowReturnPanel(fill);
        else
            ActivitySevenDayRewardPanel::ShowPanel(fill);
    });
    router.Register(FirstAddGoldScreen, [](const FirstAddGoldArgs& args) {
        FirstAddGoldPanel::ShowPanel(
            [onOpened = args.onOpened](FirstAddGoldPanel* panel) {
                if (onOpened) onOpened();
                if (panel) panel->SetData();
            },
            [] {});
    });
    router.Register(CompanyProductScreen,
                    [](const NoScreenArgs&) { CompanyProductUIControl::ShowPanel([](CompanyProductUIControl*) {}); });
    router.Register(CostGoldRewardScreen,
                    [](const NoScreenArgs&) { ShowRegisteredAndFill<CostGoldRewardPanel>(CostGoldRewardPanel::Name); });
    router.Register(GrowthPlanScreen,
                    [](const NoScreenArgs&) { ShowRegisteredAndFill<GrowthPlanUIPanel>(GrowthPlanUIPanel::Name); });
    router.Register(SerialNumberScreen, [](const NoScreenArgs&) { SerialNumberUIControl::ShowPanel(); });
}

} // namespace Game
