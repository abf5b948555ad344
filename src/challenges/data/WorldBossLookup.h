#pragma once

#include <memory>
#include <string_view>

namespace Game {

class AccountManager;
class WorldBossData;

// Today's world boss as the account model holds it, for the screens of other folders (the activity reminders). A
// client service (ClientServices); InstallChallenges installs the world boss manager's answer. Main thread only.
class WorldBossLookup {
public:
    static constexpr std::string_view ServiceName = "WorldBossLookup";
    class Default;

    virtual ~WorldBossLookup() = default;
    // The last boss reply with data the model holds; none before it or without the world boss manager.
    virtual std::shared_ptr<WorldBossData> HeldBoss(AccountManager& account) const = 0;
};

// No challenges: no boss is held.
class WorldBossLookup::Default final : public WorldBossLookup {
public:
    std::shared_ptr<WorldBossData> HeldBoss(AccountManager&) const override { return nullptr; }
};

} // namespace Game
