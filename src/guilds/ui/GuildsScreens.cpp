/*
 * Connects the guild screens to the rest of the client in one call: it installs the boss result
 * screen, gives the router a handler for GuildScreen and registers the component types the guild
 * pages are built from. The handler runs later, each time the screen is requested, and the router
 * decides nothing about how the panel opens; the arguments do.
 */
#include "guilds/GuildsInstall.h"

#include "core/ClientServices.h"
#include "core/ui/LobbyPanelOpener.h"
#include "engine/assets/ComponentRegistry.h"
#include "guilds/data/Screens.h"
#include "guilds/ui/CreateGuildPanel.h"
#include "guilds/ui/DKPItemIconControl.h"
#include "guilds/ui/GuildActivityQuestItem.h"
#include "guilds/ui/GuildActivityQuestRankItem.h"
#include "guilds/ui/GuildActivityQuestUIPanel.h"
#include "guilds/ui/GuildActivitySkillUIPanel.h"
#include "guilds/ui/GuildBossPanel.h"
#include "guilds/ui/GuildBossResultPanel.h"
#include "guilds/ui/GuildBossResultScreen.h"
#include "guilds/ui/GuildChatPanel.h"
#include "guilds/ui/GuildCheckinRewardPanel.h"
#include "guilds/ui/GuildCheckinRewardUI.h"
#include "guilds/ui/GuildDataUIControl.h"
#include "guilds/ui/GuildIconItem.h"
#include "guilds/ui/GuildIconSelectPanel.h"
#include "guilds/ui/GuildInfoPanel.h"
#include "guilds/ui/GuildJoinRequestPanel.h"
#include "guilds/ui/GuildLevelSkillUIControl.h"
#include "guilds/ui/GuildMemberPanel.h"
#include "guilds/ui/GuildMemberUIControl.h"
#include "guilds/ui/GuildPVEPanel.h"
#include "guilds/ui/GuildPanel.h"
#include "guilds/ui/GuildQuestPanel.h"
#include "guilds/ui/GuildQuestUI.h"
#include "guilds/ui/GuildShopPanel.h"
#include "guilds/ui/GuildSkillPanel.h"
#include "guilds/ui/JoinGruildRequestUI.h"
#include "guilds/ui/JoinGuildPanel.h"
#include "guilds/ui/LevelSkillItem.h"

namespace Game {

void RegisterGuildsScreens(ClientServices& services) {
    // The world boss's and a guild boss race's result after a co-operative room (BossResultScreen).
    GuildBossResultScreen::Install(services);
    ScreenRouter& router = services.Get<ScreenRouter>();
    // Two ways in: a request that is not pushed goes through GuildPanel's own entry point, while a
    // pushed one opens the panel on the main canvas and hands it to LobbyPanelOpener.
    router.Register(GuildScreen, [](const GuildScreenArgs& args) {
        if (!args.pushed) {
            GuildPanel::ShowGuildPanel({});
            return;
        }
        // The panel arrives by callback and may be null, in which case nothing is pushed.
        GuildPanel::OpenOrNull(PanelCanvas::Main, [](GuildPanel* guild) {
            if (guild) LobbyPanelOpener::Push(*guild);
        });
    });
    // The guild screens' components, so that a statically linked client builds the guild panel's template.
    auto& components = eng::ComponentRegistry::Instance();
    // A linker takes an object file from a static library only when something refers to it, so a
    // registration that lives in an otherwise unreferenced file can be dropped. Naming each type
    // here creates that reference; a new guild component belongs in this list as well.
    components.Register<CreateGuildPanel>();
    // This type, GuildActivitySkillItem and GuildRankPanelObject have no include of their own
    // above; they come in through the other headers.
    components.Register<GuildBossInfoUI>();
    components.Register<GuildBossPanel>();
    components.Register<GuildBossResultPanel>();
    // GuildShopPanel takes these from its icon pool, one per currency.
    components.Register<DKPItemIconControl>();
    components.Register<GuildActivitySkillItem>();
    components.Register<GuildActivitySkillUIPanel>();
    components.Register<GuildActivityQuestItem>();
    components.Register<GuildActivityQuestRankItem>();
    components.Register<GuildActivityQuestUIPanel>();
    components.Register<GuildChatPanel>();
    components.Register<GuildCheckinRewardPanel>();
    components.Register<GuildCheckinRewardUI>();
    components.Register<GuildDataUIControl>();
    components.Register<GuildIconItem>();
    components.Register<GuildIconSelectPanel>();
    components.Register<GuildInfoPanel>();
    components.Register<GuildJoinRequestPanel>();
    // GuildSkillPanel looks this up on each copied grid row and makes no row without it.
    components.Register<GuildLevelSkillUIControl>();
    components.Register<GuildMemberPanel>();
    components.Register<GuildMemberUIControl>();
    components.Register<GuildPVEPanel>();
    components.Register<GuildPanel>();
    components.Register<GuildQuestPanel>();
    components.Register<GuildQuestUI>();
    components.Register<GuildRankPanelObject>();
    components.Register<GuildShopPanel>();
    components.Register<GuildSkillPanel>();
    // JoinGuildPanel looks this up on each list row and leaves a row without it unfilled.
    components.Register<JoinGruildRequestUI>();
    components.Register<JoinGuildPanel>();
    components.Register<LevelSkillItem>();
}

} // namespace Game
