/*
 * Forwards each guild request to the matching manager found on the given account, holding no state
 * of its own. A missing manager is not an error: the request is simply not sent, and a callback
 * handed in with it is not run.
 */
#include "guilds/GuildManagerLinks.h"

#include <utility>

#include "account/model/AccountManager.h"
#include "guilds/GuildActivityQuestManager.h"
#include "guilds/GuildBossManager.h"
#include "guilds/GuildManager.h"

namespace Game {

void GuildManagerLinks::JoinPlayerGuild(AccountManager& account, const std::string& playerName, JoinDone done) {
    if (GuildManager* guilds = account.Find<GuildManager>()) guilds->JoinFriendGuild(playerName, std::move(done));
}

void GuildManagerLinks::QueryBossPoints(AccountManager& account) {
    if (GuildBossManager* bosses = account.Find<GuildBossManager>()) bosses->QueryGuildPVEPlayerPoint();
}

GuildLinks::MemberQuests GuildManagerLinks::HeldMemberQuests(AccountManager& account) {
    // An account without the manager gets a default-built answer; with it, managed is true
    // whatever the held info contains.
    const GuildActivityQuestManager* quests = account.Find<GuildActivityQuestManager>();
    if (!quests) return {};
    return {.managed = true, .held = quests->GuildActivityQuest_MemberInfo};
}

void GuildManagerLinks::QueryMemberQuests(AccountManager& account, MemberDone done) {
    if (GuildActivityQuestManager* quests = account.Find<GuildActivityQuestManager>())
        quests->QueryMemberQuestInfo(false, std::move(done));
}

} // namespace Game
