/*
 * Ranks a score by counting higher ones, so List need not be sorted: among 50, 40, 40, a 30 ranks
 * 4.
 */
#include "guilds/data/GuildActivityQuestGuildRankData.h"

namespace Game {

ENG_RECORD_DEFINE(GuildActivityQuestGuildRankData, ENG_FIELD(List), ENG_FIELD(MyRank))

int GuildActivityQuestGuildRankData::RankOf(int score) const {
    int rank = 1;
    for (const auto& entry : List)
        if (entry && entry->Score > score) ++rank;
    return rank;
}

} // namespace Game
