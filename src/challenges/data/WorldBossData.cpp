/*
 * Answers questions on the world boss's damage ranking: an account's row, its rank and reward
 * level, and the list in king ranking form. Rank and level both start from
 * GetPlayerWorldBossDamage and treat a row without damage as unranked. Ranks are taken from the
 * rows as sent, not from their position in Damages.
 */
#include "challenges/data/WorldBossData.h"

#include <algorithm>
#include <limits>

#include "challenges/data/KingRankData.h"
#include "guilds/data/GuildBossRewardStaticData.h"
#include "progression/data/SceneStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(WorldBossData, ENG_FIELD(Info), ENG_FIELD(Damages))

WorldBossData::WorldBossData(const SceneStaticData& inScene) : Info(std::make_shared<WorldBossInfo>(inScene)) {}

std::shared_ptr<PlayerWorldBossDamage> WorldBossData::GetPlayerWorldBossDamage(const std::string& inAID) const {
    const auto found =
        std::find_if(Damages.begin(), Damages.end(), [&](const auto& row) { return row && row->AID == inAID; });
    return found == Damages.end() ? nullptr : *found;
}

int WorldBossData::GetRank(const std::string& inAID) const {
    const auto row = GetPlayerWorldBossDamage(inAID);
    return row && row->Damage > 0 ? row->Rank : -1;
}

int WorldBossData::GetPlayerWorldBossLevel(const std::string& inAID) const {
    const auto row = GetPlayerWorldBossDamage(inAID);
    // Info may be null, since one constructor takes the pointer from its caller.
    if (!row || row->Damage < 1 || !Info) return 0;
    std::vector<std::shared_ptr<GuildBossRewardStaticData>> bands;
    for (const auto& band : GuildBossRewardStaticData::Rows())
        if (band && band->Scene == Info->Scene) bands.push_back(band);
    // The largest Rank comes first, so level 1 is the worst band: with bands of Rank 100, 10 and
    // 1, a row held by the band of 10 gets level 2.
    std::stable_sort(bands.begin(), bands.end(), [](const auto& a, const auto& b) { return a->Rank > b->Rank; });
    for (std::size_t i = 0; i < bands.size(); ++i)
        if (bands[i]->CheckInRank(row->Rank)) return static_cast<int>(i) + 1;
    return 0;
}

std::vector<std::shared_ptr<KingRankData>> WorldBossData::GetRankDatas() const {
    std::vector<std::shared_ptr<KingRankData>> rows;
    for (const auto& damage : Damages) {
        // Empty entries are left out, so the result can be shorter than Damages.
        if (!damage) continue;
        auto row = std::make_shared<KingRankData>();
        row->Name = damage->Name;
        row->HeadPic = damage->HeadPic;
        row->HeadFrame = damage->HeadFrame;
        row->Rank = damage->Rank;
        row->Guild = damage->GuildName;
        // The king row's score is 32-bit: a damage past it shows as the largest score.
        row->Score = static_cast<int>(std::min<std::int64_t>(damage->Damage, std::numeric_limits<int>::max()));
        row->RoleIDs = damage->RoleIDs;
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace Game
