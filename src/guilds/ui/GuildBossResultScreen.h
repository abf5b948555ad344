#pragma once

#include "rooms/BossResultScreen.h"

namespace Game {

class ClientServices;

// The boss results for the co-operative room's end: the guilds' boss result screen in its world-boss and guild-boss
// forms.
// Installed by InstallGuilds.
class GuildBossResultScreen final : public BossResultScreen {
public:
    static void Install(ClientServices& services);

    void ShowWorldBossResult(const std::shared_ptr<PVEResult>& result, std::shared_ptr<WorldBossData> boss,
                             std::int64_t damage, std::function<void()> onClose) override;
    void ShowGuildBossResult(AccountManager* account, const std::shared_ptr<PVEResult>& result,
                             std::function<void()> onClose) override;
};

} // namespace Game
