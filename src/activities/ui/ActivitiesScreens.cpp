#include "activities/ActivitiesInstall.h"

#include "activities/data/Screens.h"
#include "activities/ui/ActivityListPanel.h"
#include "activities/ui/ActivityPanel.h"
#include "activities/ui/DayActivityPanel.h"
#include "activities/ui/FirstFailGameControl.h"
#include "activities/ui/LimitedTimeActivityPanel.h"
#include "core/ClientServices.h"

namespace Game {

void RegisterActivitiesScreens(ClientServices& services) {
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(EventPanelScreen, [](const EventPanelArgs& args) {
        ActivityPanel::ShowPanel(args.net,
                                 [onShown = args.onShown, onFinished = args.onFinished](ActivityPanel* events) {
                                     if (events && onShown) onShown();
                                     if (onFinished) onFinished();
                                 });
    });
    router.Register(ActivityListScreen, [](const NoScreenArgs&) { ActivityListPanel::ShowPanel({}); });
    router.Register(LimitedTimeActivityScreen, [](const LimitedTimeActivityArgs& args) {
        LimitedTimeActivityPanel::ShowPanel(args.activity, nullptr);
    });
    router.Register(DayActivityPanelScreen, [](const DayActivityPanelArgs& args) {
        DayActivityPanel::ShowPanel(args.activity, [done = args.onFinished](DayActivityPanel*) {
            if (done) done();
        });
    });
    router.Register(FirstFailGameControlScreen, [](const NoScreenArgs&) { FirstFailGameControl::ShowPanel(nullptr); });
}

} // namespace Game
