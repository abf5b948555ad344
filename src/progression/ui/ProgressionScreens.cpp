/*
 * Ties the progression screens to the rest of the client in two steps: one puts the scene-cost
 * view into the services, the other fills the screen router and the component registry. Each route
 * is a small function that turns the route's arguments into a call on a panel class, so a caller
 * needs the screen key and its arguments but not the panel's header. The router is fetched from
 * the services at the start of the second step, so it has to be set there beforehand.
 */
#include "progression/ProgressionInstall.h"

#include <memory>
#include <utility>

#include "core/ClientServices.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyLinks.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "progression/data/SceneCostView.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/Screens.h"
#include "progression/ui/AdventureListUIControl.h"
#include "progression/ui/AdventureSubListUIControl.h"
#include "progression/ui/EndGameFailUIControl.h"
#include "progression/ui/EndGameRewardRoleExpObject.h"
#include "progression/ui/EndGameRewardUIControl.h"
#include "progression/ui/EndGameStarUIControl.h"
#include "progression/ui/ReviveUIControl.h"
#include "progression/ui/StoryEndGameUIControl.h"
#include "progression/ui/hub/AllStageUIControl.h"
#include "progression/ui/hub/GetSourceItem.h"
#include "progression/ui/hub/GetSourceUI.h"
#include "progression/ui/map/AdventureSubListObject.h"
#include "progression/ui/map/StageObject.h"
#include "progression/ui/team/EnterSceneSelectRolePetControl.h"
#include "progression/ui/team/EnterSceneUIControl.h"
#include "progression/ui/team/SceneCostUIControl.h"
#include "progression/ui/towers/UnlimitedTowerLayer.h"
#include "progression/ui/towers/UnlimitedTowerPanel.h"
#include "progression/ui/widgets/StarConditionControl.h"

namespace Game {

namespace {

// The scene-cost widget on another folder's object.
class SceneCostWidgetView final : public SceneCostView {
public:
    // False means the object carries no scene-cost component and nothing was changed. A null scene
    // is not filtered here; it reaches the component as it is.
    bool Show(eng::GameObject& widget, std::shared_ptr<SceneStaticData> scene) override {
        SceneCostUIControl* cost = widget.GetComponent<SceneCostUIControl>();
        if (!cost) return false;
        cost->SetSceneStaticData(std::move(scene));
        return true;
    }
};

} // namespace

// The view is stored under its interface type, so users look up SceneCostView and never name the
// widget class. It has no state, and one shared instance therefore serves any number of widgets.
void InstallSceneCostView(ClientServices& services) {
    services.Set<SceneCostView>(std::make_shared<SceneCostWidgetView>());
}

void RegisterProgressionScreens(ClientServices& services) {
    ScreenRouter& router = services.Get<ScreenRouter>();
    // Without openStages the map is the only panel opened, and a null scene is passed on to it
    // unchanged.
    router.Register(AdventureMapScreen, [](const AdventureMapArgs& args) {
        if (!args.openStages) {
            AdventureListUIControl::ShowPanel(args.scene, [](AdventureListUIControl*) {});
            return;
        }
        // The stage list waits for the map's callback, so it opens after the map and not at all
        // when the map is null or no scene was given. The scene is copied into the callback
        // because args is only a reference and the callback may run after the route has returned.
        AdventureListUIControl::ShowPanel(args.scene, [scene = args.scene](AdventureListUIControl* map) {
            if (map && scene) AdventureSubListUIControl::ShowPanel(scene, [](AdventureSubListUIControl*) {});
        });
    });
    router.Register(AllStagesScreen,
                    [](const NoScreenArgs&) { AllStageUIControl::ShowPanel([](AllStageUIControl*) {}); });
    router.Register(TowerScreen, [](const NoScreenArgs&) { UnlimitedTowerPanel::ShowPanel(); });
    router.Register(ActivityTowerScreen, [](const NoScreenArgs&) { UnlimitedTowerPanel::ActivityShowPanel(); });
    router.Register(TeamScreen, [](const TeamScreenArgs& args) {
        EnterSceneUIControl::ShowForScene(args.scene, args.hidePrevious);
    });
    router.Register(TeamChoiceScreen, [](const TeamChoiceArgs& args) {
        EnterSceneUIControl::ShowSelectUIByPreFight(args.scene, args.onDone);
    });
    router.Register(EnterSceneGmToolScreen, [](const EnterSceneGmToolArgs& args) {
        EnterSceneUIControl::ShowForGmTool(args.scene, args.onShown);
    });
    // Opens no panel: the route only raises a static flag on the tower panel, and nothing here
    // lowers it again.
    router.Register(UnlimitedTowerRefreshScreen, [](const NoScreenArgs&) { UnlimitedTowerPanel::GmRefresh = true; });
    // The adventure map's components and the item screens' link to it (AdventureJump).
    AdventureListUIControl::InstallItemLinks(services);
    // The result screens under "UI/Stage/".
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<EndGameFailUIControl>();
    registry.Register<EndGameRewardUIControl>();
    registry.Register<EndGameRewardRoleExpObject>();
    registry.Register<EndGameStarUIControl>();
    registry.Register<StoryEndGameUIControl>();
    registry.Register<ReviveUIControl>();
    // The team-selection screen with its slots and star rows (the role picker and the expedition block it embeds are
    // their folders').
    registry.Register<EnterSceneUIControl>();
    registry.Register<EnterSceneSelectRolePetControl>();
    registry.Register<SceneCostUIControl>();
    registry.Register<StarConditionControl>();
    // The towers under "UI/Activity/".
    registry.Register<UnlimitedTowerPanel_Name>();
    registry.Register<UnlimitedTowerPanel_Activity>();
    registry.Register<UnlimitedTowerLayer>();
    // The chapter stage list with its entries and the standalone stage widgets.
    registry.Register<AdventureSubListUIControl>();
    registry.Register<AdventureSubListObject>();
    registry.Register<StageObject>();
    registry.Register<StageLinkObject>();
    // The stage mode hub, and the item-source panel with its rows.
    registry.Register<AllStageUIControl>();
    registry.Register<GetSourceUI>();
    registry.Register<GetSourceItem>();
    // The team is reset before the lobby links show the object, so the screen does not appear with
    // the previous state. The services are looked up when the route runs instead of capturing the
    // installer's reference, which might not live as long as the route.
    router.Register(EnterSceneScreen, [](const NoScreenArgs&) {
        EnterSceneUIControl::Open(PanelCanvas::Main, [](EnterSceneUIControl& team) {
            team.SetTeamReset();
            ClientServices::Current().Get<LobbyLinks>().ShowPanel(team.gameObject(), true);
        });
    });
    // Fetches the story end panel on the top canvas and leaves it inactive. ShowPanel and its Fill
    // are not involved, so this route sets no title, no button state and no answer callback.
    // Without a top canvas, or when the panel comes back null, nothing happens.
    router.Register(StoryEndGameUIControlScreen, [](const NoScreenArgs&) {
        CanvasControl* top = CanvasControl::TopCanva();
        if (!top) return;
        top->GetPanelAsync<StoryEndGameUIControl>(StoryEndGameUIControl::Name, [](StoryEndGameUIControl* panel) {
            if (panel) panel->gameObject().SetActive(false);
        });
    });
}

} // namespace Game
