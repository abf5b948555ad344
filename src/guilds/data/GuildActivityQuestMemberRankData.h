#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "guilds/data/GuildActivityQuest_MemberInfo.h"

namespace Game {

// The activity ranking of the members of the player's guild, held highest score first.
class GuildActivityQuestMemberRankData {
public:
    std::vector<std::shared_ptr<GuildActivityQuest_MemberInfo>> List;

    // Orders the list by score, highest first (null entries last).
    void Sort();
    // 1 + the number of entries scoring strictly more: equal scores share a rank.
    int RankOf(int score) const;
};
ENG_RECORD_DECLARE(GuildActivityQuestMemberRankData)

} // namespace Game
