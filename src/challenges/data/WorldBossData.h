#pragma once

#include <memory>
#include <string>
#include <vector>

#include "challenges/data/PlayerWorldBossDamage.h"
#include "challenges/data/WorldBossInfo.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class KingRankData;
class SceneStaticData;

// The reply of the world boss query: today's boss and the damage ranking in the server's order.
class WorldBossData {
public:
    std::shared_ptr<WorldBossInfo> Info = std::make_shared<WorldBossInfo>();
    std::vector<std::shared_ptr<PlayerWorldBossDamage>> Damages;

    WorldBossData() = default;
    explicit WorldBossData(std::shared_ptr<WorldBossInfo> inInfo) : Info(std::move(inInfo)) {}
    // A boss of the scene row.
    explicit WorldBossData(const SceneStaticData& inScene);

    // The first ranking row of the account; none without one.
    std::shared_ptr<PlayerWorldBossDamage> GetPlayerWorldBossDamage(const std::string& inAID) const;
    // The row's rank once it dealt damage; -1 otherwise.
    int GetRank(const std::string& inAID) const;
    // The reward level: the 1-based band of the boss scene's reward bands, worst first, holding the row's rank;
    // 0 without damage or without a band.
    int GetPlayerWorldBossLevel(const std::string& inAID) const;
    // The ranking as king ranking rows (name, pictures, rank, guild, damage as the score, roles).
    std::vector<std::shared_ptr<KingRankData>> GetRankDatas() const;
};

ENG_RECORD_DECLARE(WorldBossData)

} // namespace Game
