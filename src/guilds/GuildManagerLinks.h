#pragma once

#include "guilds/data/GuildLinks.h"

namespace Game {

class ClientServices;

// The guild managers' answer to GuildLinks. The guild shop page's part (SetActivityShop, ShowActivityShop) is
// answered by the guild screens' half (ui/GuildShopLinks.cpp), which Install sets; installed by InstallGuilds.
class GuildManagerLinks : public GuildLinks {
public:
    // Sets the whole answer, this half with the screens' one (defined with the screens).
    static void Install(ClientServices& services);

    void JoinPlayerGuild(AccountManager& account, const std::string& playerName, JoinDone done) override;
    void QueryBossPoints(AccountManager& account) override;
    MemberQuests HeldMemberQuests(AccountManager& account) override;
    void QueryMemberQuests(AccountManager& account, MemberDone done) override;
};

} // namespace Game
