#include "activities/ActivitiesInstall.h"

#include "activities/data/Screens.h"
#include "activities/ui/ActivityListPanel.h"
#include "activities/ui/ActivityPanel.h"
#include "activities/ui/LimitedTimeActivityPanel.h"
#include "core/ClientServices.h"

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
}

} // namespace Game
