#include "challenges/ChallengesInstall.h"

#include "challenges/data/Screens.h"
#include "challenges/ui/AIPVPPanel.h"
#include "challenges/ui/AbyssPanel.h"
#include "challenges/ui/CoGameRoomListPanel.h"
#include "challenges/ui/ExpeditionPanel.h"
#include "challenges/ui/KingRewardInfoPanel.h"
#include "challenges/ui/NetLobbyPanel.h"
#include "challenges/ui/NetRoomListPanel.h"
#include "challenges/ui/PVP1V1Panel.h"
#include "challenges/ui/PVPKingPanel.h"
#include "challenges/ui/WorldBossPanel.h"
#include "core/ClientServices.h"

namespace Game {

void RegisterChallengesScreens(ClientServices& services) {
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(KingFightScreen, [](const NoScreenArgs&) { PVPKingPanel::ShowPanel({}); });
    router.Register(OneVsOneScreen, [](const NoScreenArgs&) { PVP1V1Panel::ShowPanel({}); });
    router.Register(WorldBossScreen, [](const NoScreenArgs&) { WorldBossPanel::ShowPanel({}); });
    router.Register(ExpeditionScreen, [](const NoScreenArgs&) { ExpeditionPanel::ShowPanel({}); });
    router.Register(AbyssScreen, [](const NoScreenArgs&) { AbyssPanel::ShowPanel({}); });
    router.Register(CoRoomListScreen, [](const NoScreenArgs&) { CoGameRoomListPanel::ShowPanel({}); });
    router.Register(NetLobbyScreen, [](const NoScreenArgs&) { NetLobbyPanel::ShowPanel(nullptr); });
    router.Register(AIPVPScreen, [](const NoScreenArgs&) { AIPVPPanel::ShowPanel([](AIPVPPanel*) {}); });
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
}

} // namespace Game
