/*
 * Connects the activity screen keys to the panels that implement them and registers the activity
 * components. Other code opens a screen through the router with a key and its arguments, and the
 * handler stored here turns these into the panel's own ShowPanel call. Where a caller wants to
 * hear about the opening, or a page needs filling, the handler does so in the panel's callback. A
 * null panel in that callback means the page did not open.
 */
#include "activities/ActivitiesInstall.h"

#include "activities/data/Screens.h"
#include "activities/data/SerialNumberEventInfo.h"
#include "activities/ui/ActivityEventButton.h"
#include "activities/ui/ActivityListPanel.h"
#include "activities/ui/ActivityPanel.h"
#include "activities/ui/ActivitySevenDayRewardPanel.h"
#include "activities/ui/CarnivalPanel.h"
#include "activities/ui/CompanyProductUIControl.h"
#include "activities/ui/CostGoldRewardPanel.h"
#include "activities/ui/DayActivityPanel.h"
#include "activities/ui/ElementActivityPanel.h"
#include "activities/ui/ElementActivitySceneUI.h"
#include "activities/ui/FestivalPanel.h"
#include "activities/ui/FestivalStorePanel.h"
#include "activities/ui/FirstAddGoldPanel.h"
#include "activities/ui/FirstFailGameControl.h"
#include "activities/ui/GrowthPlanUIPanel.h"
#include "activities/ui/HolidayActivityPanel.h"
#include "activities/ui/HolidayTimeItemInfoUI.h"
#include "activities/ui/LimitedTimeActivityPanel.h"
#include "activities/ui/SerialNumberEventObject.h"
#include "activities/ui/SerialNumberUIControl.h"
#include "activities/ui/SevenDayRewardPanel.h"
#include "activities/ui/widgets/ActivityRemindUI.h"
#include "activities/ui/widgets/ActivityUIControl.h"
#include "activities/ui/widgets/DayActivitySceneUI.h"
#include "core/ClientServices.h"
#include "core/ui/PanelLookup.h"
#include "engine/assets/ComponentRegistry.h"
#include "events/ui/widgets/SignInRewardItem.h"

namespace Game {

void RegisterActivitiesScreens(ClientServices& services) {
    // Get hands out a reference, so the router has to be among the services before this function
    // runs.
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(EventPanelScreen, [](const EventPanelArgs& args) {
        // The two callbacks are copied into the lambda because args is only a reference, which
        // need not outlive this handler, while the panel may report back later.
        ActivityPanel::ShowPanel(args.net,
                                 [onShown = args.onShown, onFinished = args.onFinished](ActivityPanel* events) {
                                     // onShown runs before onFinished, so a caller can rely on its
                                     // shown step being done when the finishing step starts.
                                     if (events && onShown) onShown();
                                     if (onFinished) onFinished();
                                 });
    });
    router.Register(ActivityListScreen, [](const NoScreenArgs&) { ActivityListPanel::ShowPanel({}); });
    router.Register(LimitedTimeActivityScreen, [](const LimitedTimeActivityArgs& args) {
        // No callback is passed, so the caller of this screen does not learn whether the page
        // opened.
        LimitedTimeActivityPanel::ShowPanel(args.activity, nullptr);
    });
    router.Register(DayActivityPanelScreen, [](const DayActivityPanelArgs& args) {
        // The panel pointer is left unnamed on purpose: done runs for a null panel as well, so a
        // caller waiting for the end of the opening is not left hanging.
        DayActivityPanel::ShowPanel(args.activity, [done = args.onFinished](DayActivityPanel*) {
            if (done) done();
        });
    });
    router.Register(FirstFailGameControlScreen, [](const NoScreenArgs&) { FirstFailGameControl::ShowPanel(nullptr); });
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
    // The screens the stage's defeat screen reopens or shows, and the limited-time page the stage hub opens.
    registry.Register<FirstFailGameControl>();
    registry.Register<ActivityPanel>();
    registry.Register<DayActivityPanel>();
    registry.Register<LimitedTimeActivityPanel>();
    router.Register(HolidayActivityScreen,
                    [](const HolidayActivityArgs& args) { HolidayActivityPanel::ShowPanel(args.activity); });
    router.Register(CarnivalScreen, [](const CarnivalArgs& args) {
        // The form is needed twice, first to choose the page and then to fill it, so the flag is
        // copied into the callback instead of being read from args later.
        CarnivalPanel::ShowPanel(args.newAccount, [newAccount = args.newAccount](CarnivalPanel* panel) {
            if (panel) panel->SetData(newAccount);
        });
    });
    router.Register(ActivitySevenDayRewardScreen, [](const ActivitySevenDayRewardArgs& args) {
        // One filler serves both forms. It captures nothing, so it can be handed to either call
        // and run after this handler has returned.
        const auto fill = [](ActivitySevenDayRewardPanel* panel) {
            if (panel) panel->SetData(false);
        };
        // The flag decides only which page opens; SetData receives false in both cases.
        if (args.returning)
            ActivitySevenDayRewardPanel::ShowReturnPanel(fill);
        else
            ActivitySevenDayRewardPanel::ShowPanel(fill);
    });
    router.Register(FirstAddGoldScreen, [](const FirstAddGoldArgs& args) {
        FirstAddGoldPanel::ShowPanel(
            [onOpened = args.onOpened](FirstAddGoldPanel* panel) {
                // The caller is told before the page is filled, and also when panel is null, so
                // code waiting on onOpened goes on either way.
                if (onOpened) onOpened();
                if (panel) panel->SetData();
            },
            [] {});
    });
    router.Register(CompanyProductScreen,
                    [](const NoScreenArgs&) { CompanyProductUIControl::ShowPanel([](CompanyProductUIControl*) {}); });
    // This page and the growth plan go through the shared helper, which finds the page by its
    // registered Name; that name must match the registry's entry for the page to open.
    router.Register(CostGoldRewardScreen,
                    [](const NoScreenArgs&) { ShowRegisteredAndFill<CostGoldRewardPanel>(CostGoldRewardPanel::Name); });
    router.Register(GrowthPlanScreen,
                    [](const NoScreenArgs&) { ShowRegisteredAndFill<GrowthPlanUIPanel>(GrowthPlanUIPanel::Name); });
    router.Register(SevenDayRewardScreen, [](const NoScreenArgs&) {
        // SetData is called only on a page that really opened, since the callback can receive
        // null.
        SevenDayRewardPanel::ShowPanel([](SevenDayRewardPanel* panel) {
            if (panel) panel->SetData(false);
        });
    });
    router.Register(SerialNumberScreen, [](const NoScreenArgs&) { SerialNumberUIControl::ShowPanel(); });
}

} // namespace Game
