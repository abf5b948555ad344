#include "events/EventsInstall.h"

#include "core/ClientServices.h"
#include "engine/assets/ComponentRegistry.h"
#include "events/ui/BattlePassUIControl.h"
#include "events/ui/BonusGiftPanel.h"
#include "events/ui/LittleMaryShopPanel.h"
#include "events/ui/LittleMaryUIPanel.h"
#include "events/ui/LuckyCatAutoScroll.h"
#include "events/ui/LuckyCatPanel.h"
#include "events/ui/MonthCardPanel.h"
#include "events/ui/OnlineRewardItem.h"
#include "events/ui/OnlineRewardUI.h"
#include "events/ui/SignInFirstPanel.h"
#include "events/ui/SignInMonthPanel.h"
#include "events/ui/SignInRewardItem_Month.h"

namespace Game {

void RegisterEventsScreens(ClientServices&) {
    // Only templates name the sign-in pages and cells: registered with the screens, so that a build linking only the
    // objects code refers to still knows them.
    eng::ComponentRegistry& components = eng::ComponentRegistry::Instance();
    components.Register<SignInMonthPanel>();
    components.Register<SignInRewardItem_Month>();
    components.Register<SignInFirstPanel>();
    components.Register<OnlineRewardUI>();
    components.Register<OnlineRewardItem>();
    components.Register<MonthCardPanel>();
    components.Register<LuckyCatPanel>();
    components.Register<LuckyCatAutoScroll>();
    components.Register<LittleMaryUIPanel>();
    components.Register<LittleMaryShopPanel>();
    components.Register<BonusGiftPanel>();
    components.Register<NewAccountBonusGiftPanel>();
    // The battle pass page, which the lobby's screens open.
    components.Register<BattlePassUIControl>();
}

} // namespace Game
