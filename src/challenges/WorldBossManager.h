#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Game {

class AccountManager;
class SceneStaticData;

// The shared state of the world boss: its maximum HP (-1 for the default 3,000,000,000) and the damage dealt to
// it so far.
class WorldBossInfo {
public:
    std::int64_t MaxHP = -1;
    std::int64_t Damage = 0;

    std::int64_t BossMaxHP() const { return MaxHP == -1 ? 3000000000LL : MaxHP; }
};

// The account's world-boss record: the scene the boss is fought in and its shared state.
class WorldBossData {
public:
    std::string Scene;
    std::shared_ptr<WorldBossInfo> Info;
};

// The world boss manager. So far the account's record and whether a scene is the world boss's; its own
// subsystem fills it in.
class WorldBossManager {
public:
    explicit WorldBossManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    WorldBossManager(const WorldBossManager&) = delete;
    WorldBossManager& operator=(const WorldBossManager&) = delete;

    // A world boss runs now. Always true: a boss is reborn at 00:00 and lives the whole day; tests switch it off.
    static inline bool HasWorldBossNow = true;

    // The account model that owns this manager.
    AccountManager& Account;
    // The account's world-boss record; none before it was fetched.
    std::shared_ptr<Game::WorldBossData> WorldBossData;

    // The record exists and its scene is the row's.
    bool IsBossScene(const SceneStaticData* inRow) const;
};

} // namespace Game
