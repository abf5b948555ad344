#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "social/data/RankData.h"

namespace Game {

// The guild ranking of a guild boss scene.
class GuildBossRankings {
public:
    std::vector<std::shared_ptr<RankData>> Guilds;
};

ENG_RECORD(GuildBossRankings, ENG_FIELD(Guilds))

} // namespace Game
