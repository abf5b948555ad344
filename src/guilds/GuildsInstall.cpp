/*
 * Joins the guild code to the rest of the client: screens, account managers, cross-folder links
 * and table parsers. The managers have their own function so that an account model can be built
 * without the screens or tables.
 */
#include "guilds/GuildsInstall.h"

#include "account/model/ManagerRegistry.h"
#include "guilds/GuildActivityQuestManager.h"
#include "guilds/GuildActivitySkillManager.h"
#include "guilds/GuildBossManager.h"
#include "guilds/GuildManager.h"
#include "guilds/GuildManagerLinks.h"
#include "guilds/GuildQuestManager.h"
#include "guilds/GuildWarManager.h"
#include "guilds/GuildsTableRegistration.h"

namespace Game {

void RegisterGuildsManagers() {
    ManagerRegistry::RegisterEach<GuildActivityQuestManager, GuildActivitySkillManager, GuildBossManager, GuildManager,
                                  GuildQuestManager, GuildWarManager>();
}

void InstallGuilds(ClientServices& services) {
    RegisterGuildsScreens(services);
    RegisterGuildsManagers();
    GuildManagerLinks::Install(services);
    // The result is not used here; a missing table does not stop the installation.
    GuildsTableRegistration::RegisterParseEntries();
}

} // namespace Game
