#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace Game {

class AccountManager;
class PVEResult;
class WorldBossData;

// The result screens of the boss fights, opened by the co-operative room's end: the world boss's and a guild boss
// race's. The battle declares it; guilds
// installs its boss result screen. A client service (ClientServices). Main thread only.
class BossResultScreen {
public:
    static constexpr std::string_view ServiceName = "BossResultScreen";
    class Default;

    virtual ~BossResultScreen() = default;
    // The screen for the boss with the fight's result and damage; onClose runs when it is closed.
    virtual void ShowWorldBossResult(const std::shared_ptr<PVEResult>& result, std::shared_ptr<WorldBossData> boss,
                                     std::int64_t damage, std::function<void()> onClose) = 0;
    // A won guild boss room: the race's result (the share of the boss dealt, the drops, the next match while the
    // same boss is up) for the account's race; onClose runs when it is closed.
    virtual void ShowGuildBossResult(AccountManager* account, const std::shared_ptr<PVEResult>& result,
                                     std::function<void()> onClose) = 0;
};

// No guilds: no screen.
class BossResultScreen::Default final : public BossResultScreen {
public:
    void ShowWorldBossResult(const std::shared_ptr<PVEResult>&, std::shared_ptr<WorldBossData>, std::int64_t,
                             std::function<void()>) override {}
    void ShowGuildBossResult(AccountManager*, const std::shared_ptr<PVEResult>&, std::function<void()>) override {}
};

} // namespace Game
