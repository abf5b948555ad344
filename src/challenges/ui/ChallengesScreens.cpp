/*
 * Makes the challenge screens reachable from code that does not know their classes.
 * RegisterChallengesScreens puts the waiting boxes' back-key handler into the services, ties each
 * screen key to a function that opens the matching panel with the caller's arguments, and
 * registers the panel and widget components. Panels that load asynchronously get copies of the
 * arguments, since the originals are passed by reference and may be gone when the panel arrives.
 * It has to run before the first of these keys is opened.
 */
#include "challenges/ChallengesInstall.h"

#include <memory>

#include "challenges/AIPVPControl.h"
#include "challenges/data/RoomWaitBoxes.h"
#include "challenges/data/Screens.h"
#include "challenges/ui/AIPVPHUD.h"
#include "challenges/ui/AIPVPPanel.h"
#include "challenges/ui/AIPVPRecordPanel.h"
#include "challenges/ui/AIPVPResultPanel.h"
#include "challenges/ui/AbyssPanel.h"
#include "challenges/ui/AbyssResultPanel.h"
#include "challenges/ui/CoGameResultPanel.h"
#include "challenges/ui/CoGameRoomListPanel.h"
#include "challenges/ui/ExpeditionPanel.h"
#include "challenges/ui/ExpeditionResultPanel.h"
#include "challenges/ui/KingPlayerInfoUI.h"
#include "challenges/ui/KingResultPanel.h"
#include "challenges/ui/KingRewardInfoPanel.h"
#include "challenges/ui/NetLobbyPanel.h"
#include "challenges/ui/NetRoomListPanel.h"
#include "challenges/ui/PVENetMessageBox.h"
#include "challenges/ui/PVP1V1Panel.h"
#include "challenges/ui/PVP1V1ResultPanel.h"
#include "challenges/ui/PVP1V1StartPanel.h"
#include "challenges/ui/PVPKingPanel.h"
#include "challenges/ui/PVPWaitPanel.h"
#include "challenges/ui/WaitingBox.h"
#include "challenges/ui/WorldBossPanel.h"
#include "challenges/ui/widgets/ExpeditionRoleUI.h"
#include "challenges/ui/widgets/ExpeditionSceneUI.h"
#include "core/ClientServices.h"
#include "core/ui/CanvasControl.h"
#include "engine/assets/ComponentRegistry.h"

namespace Game {

namespace {

// The waiting boxes' answer to the lobby's back key.
class WaitBoxes final : public RoomWaitBoxes {
public:
    // Closes one box per call, the message box before the wait panel and that before the waiting
    // box. True tells the caller that the key press has been used up; false means that none of the
    // three was showing.
    bool CancelShown() override {
        if (PVENetMessageBox::IsShow()) {
            // This box is cancelled rather than merely hidden, unlike the two below.
            PVENetMessageBox::CancelPanel();
        } else if (PVPWaitPanel::IsShow()) {
            PVPWaitPanel::HidePanel();
        } else if (WaitingBox::IsShow()) {
            WaitingBox::HidePanel();
        } else {
            return false;
        }
        return true;
    }
};

} // namespace

void RegisterChallengesScreens(ClientServices& services) {
    // Stored under the interface type, so the lobby can ask for it without knowing the three box
    // classes.
    services.Set<RoomWaitBoxes>(std::make_shared<WaitBoxes>());
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(KingFightScreen, [](const NoScreenArgs&) { PVPKingPanel::ShowPanel({}); });
    router.Register(OneVsOneScreen, [](const NoScreenArgs&) { PVP1V1Panel::ShowPanel({}); });
    router.Register(WorldBossScreen, [](const NoScreenArgs&) { WorldBossPanel::ShowPanel({}); });
    router.Register(ExpeditionScreen, [](const NoScreenArgs&) { ExpeditionPanel::ShowPanel({}); });
    router.Register(AbyssScreen, [](const NoScreenArgs&) { AbyssPanel::ShowPanel({}); });
    // The one result screen here that takes its whole content from the caller: the battle, the
    // outcome, the reply and the action to run when done.
    router.Register(ExpeditionResultPanelScreen, [](const ExpeditionResultArgs& args) {
        ExpeditionResultPanel::ShowPanel(args.battle, args.win, args.reply, args.onDone);
    });
    router.Register(CoRoomListScreen, [](const NoScreenArgs&) { CoGameRoomListPanel::ShowPanel({}); });
    router.Register(NetLobbyScreen, [](const NoScreenArgs&) { NetLobbyPanel::ShowPanel(nullptr); });
    router.Register(AIPVPScreen, [](const NoScreenArgs&) { AIPVPPanel::ShowPanel([](AIPVPPanel*) {}); });
    router.Register(AIPVPHUDScreen, [](const AIPVPHUDArgs& args) {
        CanvasControl* canvas = CanvasControl::Instance();
        if (!canvas) {
            // Without a canvas no HUD can come, but the caller still gets its answer, so that it
            // does not wait for one forever.
            if (args.onAnswered) args.onAnswered();
            return;
        }
        // A reference instead of the raw pointer, because the control may be destroyed while the
        // HUD is loading; Get then gives null and the linking below is skipped.
        const eng::Ref<AIPVPControl> replay(args.replay);
        canvas->ShowPanelAsync<AIPVPHUD>(AIPVPControl::HUDName, [replay, answered = args.onAnswered](AIPVPHUD* hud) {
            // Runs before the checks, so the caller is answered even when the HUD failed to load
            // or the control is gone.
            if (answered) answered();
            AIPVPControl* control = replay.Get();
            if (!control || !hud) return;
            // The two are linked both ways: the control holds the HUD it drives, and the HUD knows
            // the control it belongs to.
            control->HoldHUD(hud);
            hud->AIPVPControl.Reset(control);
        });
    });
    router.Register(PVENetMessageBoxScreen,
                    [](const PVENetMessageBoxArgs& args) { PVENetMessageBox::ShowBox(args.context); });
    router.Register(AIPVPResultPanelScreen, [](const NoScreenArgs&) { AIPVPResultPanel::ShowPanel({}); });
    router.Register(NetRoomListScreen,
                    [](const NetRoomListArgs& args) { NetRoomListPanel::ShowPanel(args.scene, nullptr); });
    router.Register(GuildBossRewardsScreen, [](const GuildBossRewardsArgs& args) {
        KingRewardInfoPanel::ShowPanel(KingRewardInfoPanel::ERewardType::BossGuild,
                                       [boss = args.boss, onTime = args.onTime](KingRewardInfoPanel* panel) {
                                           if (panel) panel->OnGuildBossReward(boss, onTime);
                                       });
    });
    router.Register(GuildQuestRewardsScreen, [](const GuildQuestRewardsArgs& args) {
        KingRewardInfoPanel::ShowGuildQuestPanel(args.world, args.rank);
    });
    // Only the stored-team fight page's template names the record list: registered with the screens, so that a build
    // linking only the objects code refers to still knows it; likewise the rank reward pop-up.
    auto& components = eng::ComponentRegistry::Instance();
    components.Register<AIPVPRecordPanel>();
    components.Register<KingRewardInfoPanel>();
    components.Register<CoGamePlayerInfoUI>();
    components.Register<CoGameResultPanel>();
    components.Register<AbyssResultPanel>();
    components.Register<ExpeditionResultPanel>();
    components.Register<ExpeditionRoleUI>();
    components.Register<KingResultPanel>();
    components.Register<PVP1V1StartPanel>();
    components.Register<PVP1V1ResultPanel>();
    components.Register<WorldBossInfoUI>();
    components.Register<WorldBossPanel>();
    components.Register<KingPlayerInfoUI>();
    components.Register<PVPWaitPanel>();
    // The expedition block that the stage entry's team screen embeds.
    components.Register<ExpeditionSceneUI>();
}

} // namespace Game
