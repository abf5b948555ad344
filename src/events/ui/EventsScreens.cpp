#include "events/EventsInstall.h"

#include "core/ClientServices.h"
#include "events/data/Screens.h"
#include "events/ui/BattlePassUIControl.h"
#include "events/ui/LittleMaryUIPanel.h"
#include "events/ui/SevenDayRewardPanel.h"

namespace Game {

void RegisterEventsScreens(ClientServices& services) {
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(BattlePassScreen,
                    [](const NoScreenArgs&) { BattlePassUIControl::ShowPanel([](BattlePassUIControl*) {}, nullptr); });
    router.Register(SevenDayRewardScreen, [](const NoScreenArgs&) {
        SevenDayRewardPanel::ShowPanel([](SevenDayRewardPanel* panel) {
            if (panel) panel->SetData(false);
        });
    });
    router.Register(LittleMaryScreen, [](const NoScreenArgs&) {
        LittleMaryUIPanel::ShowPanel([](LittleMaryUIPanel* panel) {
            if (panel) panel->SetData();
        });
    });
}

} // namespace Game
