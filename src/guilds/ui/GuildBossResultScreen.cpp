/*
 * Connects the BossResultScreen service to GuildBossResultPanel, so that callers can show a
 * fight's result without knowing the panel.
 */
#include "guilds/ui/GuildBossResultScreen.h"

#include <utility>

#include "account/model/AccountManager.h"
#include "core/ClientServices.h"
#include "guilds/GuildBossManager.h"
#include "guilds/data/GuildBossContainer.h"
#include "guilds/ui/GuildBossResultPanel.h"

namespace Game {

// Registered under the interface type, which is the key callers have to ask for.
void GuildBossResultScreen::Install(ClientServices& services) {
    services.Set<BossResultScreen>(std::make_shared<GuildBossResultScreen>());
}

void GuildBossResultScreen::ShowWorldBossResult(const std::shared_ptr<PVEResult>& result,
                                                std::shared_ptr<WorldBossData> boss, std::int64_t damage,
                                                std::function<void()> onClose) {
    GuildBossResultPanel::ShowPanel(result, std::move(boss), damage, GuildBossResultPanel::WorldBossType,
                                    std::move(onClose));
}

void GuildBossResultScreen::ShowGuildBossResult(AccountManager* account, const std::shared_ptr<PVEResult>& result,
                                                std::function<void()> onClose) {
    // The race comes from the account passed in. Without an account, manager or container it is
    // null; the panel then logs an error but still opens with the drops and the close callback.
    const GuildBossManager* bosses = account ? account->GuildBossManager.get() : nullptr;
    const auto race = bosses ? bosses->GuildBossContainer() : nullptr;
    GuildBossResultPanel::ShowPanel(race ? race->Data : nullptr, result, GuildBossResultPanel::GuildBossType,
                                    std::move(onClose));
}

} // namespace Game
