/*
 * Sorts members by score and ranks a score by counting, which works before Sort too.
 */
#include "guilds/data/GuildActivityQuestMemberRankData.h"

#include <algorithm>

namespace Game {

ENG_RECORD_DEFINE(GuildActivityQuestMemberRankData, ENG_FIELD(List))

void GuildActivityQuestMemberRankData::Sort() {
    std::stable_sort(List.begin(), List.end(), [](const auto& a, const auto& b) {
        // Two nulls compare as equal, as a strict ordering requires; stable_sort keeps tied
        // members in their earlier order.
        if (!a || !b) return a && !b;
        return a->Score > b->Score;
    });
}

int GuildActivityQuestMemberRankData::RankOf(int score) const {
    int rank = 1;
    for (const auto& entry : List)
        if (entry && entry->Score > score) ++rank;
    return rank;
}

} // namespace Game
