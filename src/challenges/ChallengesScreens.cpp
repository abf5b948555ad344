/*
 * Binds screen keys to the panels that show them, so code elsewhere can open a challenge screen by
 * key and arguments without including its panel. Each handler is a small lambda that turns the
 * arguments of its key into the panel's own opening call.
 */
#include "challenges/ChallengesInstall.h"

#include "challenges/AbyssPanel.h"
#include "challenges/CoGameRoomListPanel.h"
#include "challenges/ExpeditionPanel.h"
#include "challenges/KingRewardInfoPanel.h"
#include "challenges/NetRoomListPanel.h"
#include "challenges/PVP1V1Panel.h"
#include "challenges/PVPKingPanel.h"
#include "challenges/WorldBossPanel.h"
#include "challenges/data/Screens.h"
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
    // The scene comes from the arguments; the callback is null because nothing here needs the
    // opened panel.
    router.Register(NetRoomListScreen,
                    [](const NetRoomListArgs& args) { NetRoomListPanel::ShowPanel(args.scene, nullptr); });
    router.Register(GuildBossRewardsScreen, [](const GuildBossRewardsArgs& args) {
        // The panel is opened for one reward type and gets its boss once it is there. Boss and
        // onTime are copied into the callback, since args is a reference that may have ended by
        // then.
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
