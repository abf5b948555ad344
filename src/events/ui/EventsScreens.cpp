#include "events/EventsInstall.h"

#include "core/ClientServices.h"
#include "core/ui/PanelLookup.h"
#include "events/data/Screens.h"
#include "events/ui/AddGoldRewardPanel_A.h"
#include "events/ui/AddGoldRewardPanel_B.h"
#include "events/ui/AddGoldRewardPanel_C.h"
#include "events/ui/AddGoldReward_StepPanel.h"
#include "events/ui/BattlePassUIControl.h"
#include "events/ui/BonusGiftPanel.h"
#include "events/ui/DoubleAddGoldPanel.h"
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
    router.Register(BonusGiftScreen,
                    [](const NoScreenArgs&) { ShowRegisteredAndFill<BonusGiftPanel>(BonusGiftPanel::Name); });
    router.Register(NewAccountBonusGiftScreen, [](const NoScreenArgs&) {
        ShowRegisteredAndFill<NewAccountBonusGiftPanel>(NewAccountBonusGiftPanel::Name);
    });
    router.Register(DoubleAddGoldScreen,
                    [](const NoScreenArgs&) { ShowRegisteredAndFill<DoubleAddGoldPanel>(DoubleAddGoldPanel::Name); });
    router.Register(AddGoldRewardScreen, [](const AddGoldRewardArgs& args) {
        if (args.tier == 0)
            ShowRegisteredAndFill<AddGoldRewardPanel_A>(AddGoldRewardPanel_A::Name);
        else if (args.tier == 1)
            ShowRegisteredAndFill<AddGoldRewardPanel_B>(AddGoldRewardPanel_B::Name);
        else if (args.tier == 2)
            ShowRegisteredAndFill<AddGoldRewardPanel_C>(AddGoldRewardPanel_C::Name);
    });
    router.Register(AddGoldRewardStepScreen, [](const NoScreenArgs&) {
        ShowRegisteredAndFill<AddGoldReward_StepPanel>(AddGoldReward_StepPanel::Name);
    });
    router.Register(LittleMaryScreen, [](const NoScreenArgs&) {
        LittleMaryUIPanel::ShowPanel([](LittleMaryUIPanel* panel) {
            if (panel) panel->SetData();
        });
    });
}

} // namespace Game
