#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "guilds/data/GuildBossInfo.h"
#include "guilds/data/PVEBossInfo.h"

namespace Game {

// A guild's current boss race: its own side, the rival's (none without one) and both sides' damage rows.
class GuildBossData {
public:
    GuildBossData() = default;
    explicit GuildBossData(std::shared_ptr<GuildBossInfo> info) : Info(std::move(info)) {}
    explicit GuildBossData(const SceneStaticData& scene) : Info(std::make_shared<GuildBossInfo>(scene)) {}

    std::shared_ptr<GuildBossInfo> Enemy;
    std::shared_ptr<GuildBossInfo> Info = std::make_shared<GuildBossInfo>();
    std::vector<std::shared_ptr<PlayerPVEBossDamage>> Damages;
    std::vector<std::shared_ptr<PlayerPVEBossDamage>> EnemyDamages;
};

ENG_RECORD(GuildBossData, ENG_FIELD(Enemy), ENG_FIELD(Info), ENG_FIELD(Damages), ENG_FIELD(EnemyDamages))

} // namespace Game
