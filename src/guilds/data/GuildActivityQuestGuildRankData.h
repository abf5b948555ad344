#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "guilds/data/GuildActivityQuest_GuildInfo.h"

namespace Game {

// The world ranking of guilds in the server's order, and the player's guild's rank as the server gives it.
class GuildActivityQuestGuildRankData {
public:
    std::vector<std::shared_ptr<GuildActivityQuest_GuildInfo>> List;
    int MyRank = 0;

    // 1 + the number of guilds scoring strictly more.
    int RankOf(int score) const;
};
ENG_RECORD_DECLARE(GuildActivityQuestGuildRankData)

} // namespace Game
