#include "guilds/GuildsInstall.h"

#include <memory>

#include "account/model/ManagerRegistry.h"
#include "engine/assets/ComponentRegistry.h"
#include "guilds/CreateGuildPanel.h"
#include "guilds/DKPItemIconControl.h"
#include "guilds/GuildActivityQuestItem.h"
#include "guilds/GuildActivityQuestManager.h"
#include "guilds/GuildActivityQuestRankItem.h"
#include "guilds/GuildActivityQuestUIPanel.h"
#include "guilds/GuildActivitySkillManager.h"
#include "guilds/GuildActivitySkillUIPanel.h"
#include "guilds/GuildBossManager.h"
#include "guilds/GuildBossPanel.h"
#include "guilds/GuildBossResultPanel.h"
#include "guilds/GuildBossResultScreen.h"
#include "guilds/GuildChatPanel.h"
#include "guilds/GuildCheckinRewardPanel.h"
#include "guilds/GuildCheckinRewardUI.h"
#include "guilds/GuildDataUIControl.h"
#include "guilds/GuildIconItem.h"
#include "guilds/GuildIconSelectPanel.h"
#include "guilds/GuildInfoPanel.h"
#include "guilds/GuildJoinRequestPanel.h"
#include "guilds/GuildLevelSkillUIControl.h"
#include "guilds/GuildManager.h"
#include "guilds/GuildManagerLinks.h"
#include "guilds/GuildMemberPanel.h"
#include "guilds/GuildMemberUIControl.h"
#include "guilds/GuildPVEPanel.h"
#include "guilds/GuildPanel.h"
#include "guilds/GuildQuestManager.h"
#include "guilds/GuildQuestPanel.h"
#include "guilds/GuildQuestUI.h"
#include "guilds/GuildShopPanel.h"
#include "guilds/GuildSkillPanel.h"
#include "guilds/GuildWarManager.h"
#include "guilds/GuildsTableRegistration.h"
#include "guilds/JoinGruildRequestUI.h"
#include "guilds/JoinGuildPanel.h"
#include "guilds/LevelSkillItem.h"

namespace Game {

void RegisterGuildsManagers() {
    ManagerRegistry::RegisterEach<GuildActivityQuestManager, GuildActivitySkillManager, GuildBossManager, GuildManager,
                                  GuildQuestManager, GuildWarManager>();
}

void InstallGuilds(ClientServices& services) {
    RegisterGuildsScreens(services);
    RegisterGuildsManagers();
    GuildBossResultScreen::Install(services);
    GuildManagerLinks::Install(services);
    GuildsTableRegistration::RegisterParseEntries();
    // The guild screens' components, so that a statically linked client builds the guild panel's template.
    auto& components = eng::ComponentRegistry::Instance();
    components.Register<CreateGuildPanel>();
    components.Register<GuildBossInfoUI>();
    components.Register<GuildBossPanel>();
    components.Register<GuildBossResultPanel>();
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
    components.Register<JoinGruildRequestUI>();
    components.Register<JoinGuildPanel>();
    components.Register<LevelSkillItem>();
}

} // namespace Game
