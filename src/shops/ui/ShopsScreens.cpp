/*
 * Maps the screen ids that the rest of the client opens to the shop panels behind them.
 * RegisterShopsScreens gives the router one handler per id, and each handler turns its arguments
 * into a panel call. Handlers that finish in a callback copy the values they need into it, because
 * the argument reference need not outlive the call. The dynamic and activity stores share
 * OpenDynamicStore, while StoreScreen loads the same panel type through the canvas.
 */
#include "shops/ShopsInstall.h"

#include <functional>
#include <utility>

#include "core/ClientServices.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyLinks.h"
#include "shops/data/Screens.h"
#include "shops/ui/BuyEnergyPopupUIControl.h"
#include "shops/ui/CustomStoreADUIControl.h"
#include "shops/ui/CustomStoreUIControl.h"
#include "shops/ui/DropListPanel.h"
#include "shops/ui/GetNewRoleShowPanel.h"
#include "shops/ui/LeftBtnUIControl.h"
#include "shops/ui/NewStoreUIControl.h"
#include "shops/ui/OpenBoxUIControl.h"
#include "shops/ui/StoreADUIControl.h"
#include "shops/ui/StoreUIControl.h"

namespace Game {

namespace {

// The store opened as the dynamic (activity) store, refreshed and pushed on the lobby's history; then runs after.
void OpenDynamicStore(std::function<void(StoreUIControl&)> then) {
    StoreUIControl::Open(PanelCanvas::Main, [then = std::move(then)](StoreUIControl& store) {
        // The dynamic flag goes first so that the refresh already sees it. The extra step runs
        // last, on a store that is refreshed and pushed, so an activity chosen there is not
        // followed by another refresh from here.
        store.IsDynamicStore = true;
        store.OnShowRefresh();
        ClientServices::Current().Get<LobbyLinks>().ShowPanel(store.gameObject(), true);
        if (then) then(store);
    });
}

} // namespace

void RegisterShopsScreens(ClientServices& services) {
    // The router is fetched from the services, so it has to be set there before this function
    // runs.
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(SummonShopScreen, [](const SummonShopArgs& args) {
        // The finish action runs when ShowPanel calls back, and the panel pointer is not looked
        // at. An empty action is allowed.
        NewStoreUIControl::ShowPanel([done = args.onFinished](NewStoreUIControl*) {
            if (done) done();
        });
    });
    router.Register(DynamicStoreScreen, [](const NoScreenArgs&) { OpenDynamicStore({}); });
    router.Register(GiftStoreScreen, [](const NoScreenArgs&) {
        CustomStoreUIControl::Open(PanelCanvas::Main, [](CustomStoreUIControl& store) {
            ClientServices::Current().Get<LobbyLinks>().ShowPanel(store.gameObject(), true);
        });
    });
    // The tab is found by the text it displays, so the title must equal that text exactly, in the
    // language the tab was written in. The first match is opened; without a match the panel is
    // left as it is.
    router.Register(SummonTabScreen, [](const SummonTabArgs& args) {
        NewStoreUIControl::GetPanel([title = args.title](NewStoreUIControl* summon) {
            if (!summon) return;
            for (const auto& tab : summon->LeftBtnControlList)
                if (tab && tab->StoreName && tab->StoreName->text == title) {
                    summon->OnShowPanel(*tab);
                    return;
                }
        });
    });
    router.Register(ActivityStoreScreen, [](const ActivityStoreArgs& args) {
        OpenDynamicStore([activity = args.activity](StoreUIControl& store) { store.SetActivityStoreSelect(activity); });
    });
    router.Register(DropRatesScreen, [](const DropRatesArgs& args) {
        DropListPanel::ShowPanel([summonId = args.summonId](DropListPanel* odds) {
            if (odds) odds->SetData(summonId);
        });
    });
    router.Register(BuyEnergyScreen, [](const NoScreenArgs&) { BuyEnergyPopupUIControl::ShowPanel(); });
    router.Register(BuyBattlePointsScreen, [](const NoScreenArgs&) { BuyEnergyPopupUIControl::ShowBPPanel(); });
    router.Register(GetNewRoleShowPanelScreen,
                    [](const NewRoleShowArgs& args) { GetNewRoleShowPanel::ShowPanel(args.roles, nullptr); });
    router.Register(OpenBoxUIControlScreen, [](const OpenBoxUIControlArgs& args) {
        OpenBoxUIControl::ShowPanel(args.title, args.free, args.ticket, args.storeID, args.items, args.fragments,
                                    args.byStore, args.onClose);
    });
    // The shop panels' components and the item screens' links to them (ShopsComponents.cpp).
    RegisterShopsComponents(services);
    router.Register(StoreScreen, [](const StoreArgs& args) {
        CanvasControl* canvas = CanvasControl::Instance();
        if (!canvas) return;
        canvas->ShowPanelAsync<StoreUIControl>(StoreUIControl::Name, [activity = args.activity](StoreUIControl* panel) {
            LobbyLinks& lobby = ClientServices::Current().Get<LobbyLinks>();
            // The load may end after the lobby's bar has gone down. The panel is then not set up
            // or pushed on the lobby's history.
            if (!lobby.BarUp() || !panel) return;
            // An activity needs steps on both sides of the refresh: the plain shop selection is
            // switched before the activity buttons are processed, and the activity and its toggle
            // are set once the refresh is done. Without an activity both steps are skipped.
            if (activity) panel->OnShopSelect(false);
            panel->IsDynamicStore = true;
            panel->ProcessActivityButton();
            panel->OnShowRefresh();
            if (activity) {
                panel->OnActivityStore(activity);
                panel->ResetToggle(activity);
            }
            lobby.ShowPanel(panel->gameObject(), true);
        });
    });
    router.Register(CustomStoreADScreen, [](const CustomStoreADArgs& args) {
        if (args.limit)
            CustomStoreADUIControl::ShowLimitPanel(args.products);
        else
            CustomStoreADUIControl::ShowPanel(args.products);
    });
    router.Register(StoreADScreen, [](const NoScreenArgs&) { StoreADUIControl::ShowPanel(); });
}

} // namespace Game
