#include "guilds/GuildManagerLinks.h"

#include <utility>

#include "account/model/AccountManager.h"
#include "core/ClientServices.h"
#include "engine/core/GameObject.h"
#include "guilds/GuildActivityQuestManager.h"
#include "guilds/GuildBossManager.h"
#include "guilds/GuildManager.h"
#include "guilds/ui/GuildShopPanel.h"

namespace Game {

void GuildManagerLinks::Install(ClientServices& services) {
    services.Set<GuildLinks>(std::make_shared<GuildManagerLinks>());
}

void GuildManagerLinks::JoinPlayerGuild(AccountManager& account, const std::string& playerName, JoinDone done) {
    if (GuildManager* guilds = account.Find<GuildManager>()) guilds->JoinFriendGuild(playerName, std::move(done));
}

void GuildManagerLinks::QueryBossPoints(AccountManager& account) {
    if (GuildBossManager* bosses = account.Find<GuildBossManager>()) bosses->QueryGuildPVEPlayerPoint();
}

GuildLinks::MemberQuests GuildManagerLinks::HeldMemberQuests(AccountManager& account) {
    const GuildActivityQuestManager* quests = account.Find<GuildActivityQuestManager>();
    if (!quests) return {};
    return {.managed = true, .held = quests->GuildActivityQuest_MemberInfo};
}

void GuildManagerLinks::QueryMemberQuests(AccountManager& account, MemberDone done) {
    if (GuildActivityQuestManager* quests = account.Find<GuildActivityQuestManager>())
        quests->QueryMemberQuestInfo(false, std::move(done));
}

bool GuildManagerLinks::SetActivityShop(eng::GameObject& page, const std::shared_ptr<ActivityStaticData>& activity) {
    GuildShopPanel* shop = page.GetComponent<GuildShopPanel>();
    if (!shop) return false;
    shop->SetData(activity);
    return true;
}

void GuildManagerLinks::ShowActivityShop(eng::GameObject& page) {
    if (GuildShopPanel* shop = page.GetComponent<GuildShopPanel>()) shop->Show();
}

} // namespace Game
