/*
 * Ties the event screens' keys to the code that opens them. Pages of the event hub are opened,
 * offered to the hub through the adopt callback in their arguments, and filled only if the hub
 * takes them. The standalone screens open without that step. RegisterEventsScreens has to run
 * before a key is opened through the router, and it also registers component types that templates
 * name.
 */
#include "events/EventsInstall.h"

#include "core/ClientServices.h"
#include "core/ui/PanelLookup.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "events/data/Screens.h"
#include "events/ui/AddGoldContinuePanel.h"
#include "events/ui/AddGoldRankPanel.h"
#include "events/ui/AddGoldRewardPanel_A.h"
#include "events/ui/AddGoldRewardPanel_B.h"
#include "events/ui/AddGoldRewardPanel_C.h"
#include "events/ui/AddGoldReward_StepPanel.h"
#include "events/ui/BattlePassUIControl.h"
#include "events/ui/BonusGiftPanel.h"
#include "events/ui/DoubleAddGoldPanel.h"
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

namespace {

// Whether the opened page is the hub's now; else it is hidden.
template <class Args, class T> bool Adopted(const Args& args, T* page) {
    // Null means the page could not be opened: there is nothing to hide, and the caller must not
    // fill it.
    if (!page) return false;
    // A missing adopt callback counts as a refusal, so a page opened without one is hidden at
    // once.
    if (args.adopt && args.adopt(page->gameObject())) return true;
    page->gameObject().SetActive(false);
    return false;
}

// A hub page that shows only what its template holds.
template <class T> void RegisterPage(ScreenRouter& router, ScreenKey<EventPageArgs> key) {
    // The inner callback copies the arguments, because the page may be ready only after this
    // handler has returned and its reference is gone.
    router.Register(key, [](const EventPageArgs& args) {
        T::OpenOrNull(PanelCanvas::Main, [args](T* page) { Adopted(args, page); });
    });
}

// A hub page filled from its event's manager once the hub took it.
template <class T> void RegisterFilledPage(ScreenRouter& router, ScreenKey<EventPageArgs> key) {
    // SetData stays behind the adoption check, so a refused page is hidden without sending its
    // event's queries.
    router.Register(key, [](const EventPageArgs& args) {
        T::OpenOrNull(PanelCanvas::Main, [args](T* page) {
            if (Adopted(args, page)) page->SetData();
        });
    });
}

} // namespace

void RegisterEventsScreens(ClientServices& services) {
    ScreenRouter& router = services.Get<ScreenRouter>();
    RegisterPage<SignInMonthPanel>(router, SignInMonthPanelScreen);
    RegisterPage<MonthCardPanel>(router, MonthCardPanelScreen);
    // The cat page has more than one variant and picks its own template, so RegisterPage, which
    // opens the type's one template, does not fit.
    router.Register(LuckyCatPanelScreen, [](const EventPageArgs& args) {
        LuckyCatPanel::OpenChosenVariant([args](LuckyCatPanel* page) { Adopted(args, page); });
    });
    // This panel type is reached by two keys: here as a hub page, and further down by
    // DoubleAddGoldScreen as a screen of its own. Both ways end in the same SetData.
    RegisterFilledPage<DoubleAddGoldPanel>(router, DoubleAddGoldPanelScreen);
    RegisterFilledPage<AddGoldRewardPanel_A>(router, AddGoldRewardPanel_AScreen);
    RegisterFilledPage<AddGoldRewardPanel_B>(router, AddGoldRewardPanel_BScreen);
    RegisterFilledPage<AddGoldRewardPanel_C>(router, AddGoldRewardPanel_CScreen);
    RegisterFilledPage<AddGoldReward_StepPanel>(router, AddGoldReward_StepPanelScreen);
    RegisterFilledPage<AddGoldRankPanel>(router, AddGoldRankPanelScreen);
    // Written out because SetData takes arguments here: the caller passes the table along, and
    // newAccount picks which of the two login reward kinds the page shows.
    router.Register(OnlineRewardUIScreen, [](const OnlineRewardUIArgs& args) {
        OnlineRewardUI::OpenOrNull(PanelCanvas::Main, [args](OnlineRewardUI* page) {
            using Kind = OnlineRewardManager::eLoginRewardType;
            if (Adopted(args, page))
                page->SetData(args.table, args.newAccount ? Kind::OnlineReward_NewAccount : Kind::OnlineReward);
        });
    });
    RegisterFilledPage<AddGoldContinuePanel>(router, AddGoldContinuePanelScreen);
    // The callback is empty, so nothing is filled from here.
    router.Register(BattlePassScreen,
                    [](const NoScreenArgs&) { BattlePassUIControl::ShowPanel([](BattlePassUIControl*) {}, nullptr); });
    // From here on the screens stand alone: they take no adopt callback, and a panel is found by
    // its Name and then filled.
    router.Register(BonusGiftScreen,
                    [](const NoScreenArgs&) { ShowRegisteredAndFill<BonusGiftPanel>(BonusGiftPanel::Name); });
    router.Register(NewAccountBonusGiftScreen, [](const NoScreenArgs&) {
        ShowRegisteredAndFill<NewAccountBonusGiftPanel>(NewAccountBonusGiftPanel::Name);
    });
    router.Register(DoubleAddGoldScreen,
                    [](const NoScreenArgs&) { ShowRegisteredAndFill<DoubleAddGoldPanel>(DoubleAddGoldPanel::Name); });
    // The tier picks the panel: 0 opens A, 1 opens B and 2 opens C. Another value, such as 3,
    // opens nothing and reports nothing.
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
        // The callback gets null when the page could not be opened. ShowPanel itself refreshes
        // only the score, so the rest is asked for through SetData.
        LittleMaryUIPanel::ShowPanel([](LittleMaryUIPanel* panel) {
            if (panel) panel->SetData();
        });
    });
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
