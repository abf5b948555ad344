#pragma once

#include "guilds/data/GuildLinks.h"

namespace Game {

class ClientServices;

// The guild managers' and the guild shop page's answer to GuildLinks. Installed by InstallGuilds.
class GuildManagerLinks final : public GuildLinks {
public:
    static void Install(ClientServices& services);

    void JoinPlayerGuild(AccountManager& account, const std::string& playerName, JoinDone done) override;
    void QueryBossPoints(AccountManager& account) override;
    MemberQuests HeldMemberQuests(AccountManager& account) override;
    void QueryMemberQuests(AccountManager& account, MemberDone done) override;
    bool SetActivityShop(eng::GameObject& page, const std::shared_ptr<ActivityStaticData>& activity) override;
    void ShowActivityShop(eng::GameObject& page) override;
};

} // namespace Game
