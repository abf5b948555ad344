#include "progression/ProgressionInstall.h"

#include "core/ClientServices.h"
#include "core/ui/LobbyLinks.h"
#include "progression/data/Screens.h"
#include "progression/ui/AdventureListUIControl.h"
#include "progression/ui/AdventureSubListUIControl.h"
#include "progression/ui/hub/AllStageUIControl.h"
#include "progression/ui/team/EnterSceneUIControl.h"
#include "progression/ui/towers/UnlimitedTowerPanel.h"

namespace Game {

void RegisterProgressionScreens(ClientServices& services) {
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(AdventureMapScreen, [](const AdventureMapArgs& args) {
        if (!args.openStages) {
            AdventureListUIControl::ShowPanel(args.scene, [](AdventureListUIControl*) {});
            return;
        }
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
    router.Register(EnterSceneScreen, [](const NoScreenArgs&) {
        EnterSceneUIControl::Open(PanelCanvas::Main, [](EnterSceneUIControl& team) {
            team.SetTeamReset();
            ClientServices::Current().Get<LobbyLinks>().ShowPanel(team.gameObject(), true);
        });
    });
}

} // namespace Game
