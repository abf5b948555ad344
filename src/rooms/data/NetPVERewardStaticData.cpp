/*
 * Keeps the co-operative boss reward rows in one shared list grouped by scene and answers which
 * rank band a player falls into. InitStaticData has to fill the list first, since it also derives
 * the lower bounds that GetKillBossRewardDrop compares against.
 */
#include "rooms/data/NetPVERewardStaticData.h"

#include "content/StaticList.h"

namespace Game {

// MinRank is left out of the mapping because it is computed from the neighbouring row after
// loading.
ENG_RECORD_DEFINE(NetPVERewardStaticData, ENG_FIELD(Rank), ENG_FIELD(Scene), ENG_FIELD(OpenReward),
                  ENG_FIELD(WinReward), ENG_FIELD_NOT_MAPPED(MinRank))

namespace {
// Every band, by scene and rank, grouped by scene.
StaticList<NetPVERewardStaticData>& CoopRewardBands() {
    static StaticList<NetPVERewardStaticData> list(std::string(NetPVERewardStaticData::TableName),
                                                   [](const NetPVERewardStaticData& row) { return row.Scene; });
    return list;
}
} // namespace

void NetPVERewardStaticData::InitStaticData(std::string_view text, bool force) {
    auto& list = CoopRewardBands();
    if (!list.Fill(text, force)) return;
    list.StableSort([](const NetPVERewardStaticData& a, const NetPVERewardStaticData& b) {
        return a.Scene != b.Scene ? a.Scene < b.Scene : a.Rank < b.Rank;
    });
    // Needs the rank order made by the sort above. Ranks 1, 3 and 10 in one scene give the bands
    // 1-1, 2-3 and 4-10, so rank 5 finds the third and rank 11 finds none.
    for (const auto& [scene, rows] : list.Groups())
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i]->MinRank = i > 0 ? rows[i - 1]->Rank + 1 : 1;
}

void NetPVERewardStaticData::Clear() {
    CoopRewardBands().Clear();
}

const std::vector<std::shared_ptr<NetPVERewardStaticData>>& NetPVERewardStaticData::Rows() {
    return CoopRewardBands().Rows();
}

std::shared_ptr<NetPVERewardStaticData> NetPVERewardStaticData::GetKillBossRewardDrop(const std::string& inSceneID,
                                                                                      int inRank) {
    return CoopRewardBands().FindFirst(inSceneID, [inRank](const NetPVERewardStaticData& band) {
        return band.MinRank <= inRank && inRank <= band.Rank;
    });
}

} // namespace Game
