#include "guilds/GuildsInstall.h"

#include <memory>

#include "account/ManagerRegistry.h"
#include "guilds/GuildActivityQuestManager.h"
#include "guilds/GuildActivitySkillManager.h"
#include "guilds/GuildBossManager.h"
#include "guilds/GuildManager.h"
#include "guilds/GuildQuestManager.h"
#include "guilds/GuildWarManager.h"
#include "guilds/GuildsTableRegistration.h"

namespace Game {

void RegisterGuildsManagers() {
    ManagerRegistry::RegisterEach<GuildActivityQuestManager, GuildActivitySkillManager, GuildBossManager, GuildManager,
                                  GuildQuestManager, GuildWarManager>();
}

void InstallGuilds(ClientServices&) {
    RegisterGuildsManagers();
    GuildsTableRegistration::RegisterParseEntries();
}

} // namespace Game
