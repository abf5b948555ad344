/*
 * Maps a guild's rank in a boss scene to a reward band and rolls that band's drops. The table
 * gives only the last rank of each band; loading derives the first from the band before it, then
 * reorders the rows for lookup. Time helpers decide whether a boss was beaten within the scene's
 * hour limit, and the caller passes that outcome to the drop roll as a flag.
 */
#include "guilds/data/GuildBossRewardStaticData.h"

#include "content/LocalizationText.h"
#include "content/StaticList.h"
#include "core/TimeHelper.h"
#include "items/data/DropMainStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(GuildBossRewardStaticData, ENG_FIELD(Rank), ENG_FIELD_NOT_MAPPED(MinRank), ENG_FIELD(Scene),
                  ENG_FIELD(OnTime), ENG_FIELD(DropID_OnTime), ENG_FIELD(DropID_NoOnTime), ENG_FIELD(KillDropID),
                  ENG_FIELD(RankDisplay))

namespace {
// Every band, grouped by scene.
StaticList<GuildBossRewardStaticData>& BossRewardBands() {
    static StaticList<GuildBossRewardStaticData> list(std::string(GuildBossRewardStaticData::TableName),
                                                      [](const GuildBossRewardStaticData& row) { return row.Scene; });
    return list;
}
} // namespace

void GuildBossRewardStaticData::InitStaticData(std::string_view text, bool force) {
    auto& list = BossRewardBands();
    // When Fill returns false the sorting and the MinRank pass are skipped, and the held rows stay
    // as they are.
    if (!list.Fill(text, force)) return;
    // Ranks must ascend within a scene here, because each MinRank is taken from the row just
    // before it.
    list.StableSort([](const GuildBossRewardStaticData& a, const GuildBossRewardStaticData& b) {
        return a.Scene != b.Scene ? a.Scene < b.Scene : a.Rank < b.Rank;
    });
    // Bands ending at ranks 1, 3 and 10 get MinRank 1, 2 and 4, so they cover 1, 2 to 3, and 4 to
    // 10 without gaps.
    for (const auto& [scene, rows] : list.Groups())
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i]->MinRank = i > 0 ? rows[i - 1]->Rank + 1 : 1;
    // Worst band first, so a first match walks a scene's bands from the worst to the best.
    list.StableSort(
        [](const GuildBossRewardStaticData& a, const GuildBossRewardStaticData& b) { return a.Rank > b.Rank; });
}

void GuildBossRewardStaticData::Clear() {
    BossRewardBands().Clear();
}

const std::vector<std::shared_ptr<GuildBossRewardStaticData>>& GuildBossRewardStaticData::Rows() {
    return BossRewardBands().Rows();
}

int GuildBossRewardStaticData::GetRewardOnTimeValue(const std::string& sceneId) {
    const auto& rows = BossRewardBands().RowsOf(sceneId);
    // The scene's first row speaks for the whole scene, so OnTime values in its other bands have
    // no effect here; a scene without bands gives 0.
    return rows.empty() ? 0 : rows.front()->OnTime;
}

eng::TimeSpan GuildBossRewardStaticData::GetEndDiffTime(eng::DateTime start, eng::DateTime end) {
    // The end is moved back by BossEndTime minutes before the start is subtracted, which shortens
    // the measured time by that much.
    return end.AddMinutes(-BossEndTime) - start;
}

eng::TimeSpan GuildBossRewardStaticData::GetNowDiffTime(eng::DateTime start) {
    return TimeHelper::NowTime() - start;
}

bool GuildBossRewardStaticData::IsSceneOnTime(const std::string& sceneId, eng::DateTime start, eng::DateTime end) {
    // The limit is inclusive and in fractional hours: against a limit of 2, exactly 2 hours is on
    // time and 2.5 is not.
    return GetEndDiffTime(start, end).TotalHours() <= static_cast<double>(GetRewardOnTimeValue(sceneId));
}

eng::DateTime GuildBossRewardStaticData::GetReBornBossStartTime(eng::DateTime start) {
    return start.Date();
}

std::shared_ptr<GuildBossRewardStaticData> GuildBossRewardStaticData::GetKillBossRewardDrop(const std::string& sceneId,
                                                                                            int rank) {
    return BossRewardBands().FindFirst(
        sceneId, [rank](const GuildBossRewardStaticData& band) { return band.CheckInRank(rank); });
}

std::shared_ptr<std::vector<std::pair<std::string, int>>>
GuildBossRewardStaticData::GetRewardDropItems(const std::string& sceneId, int rank, bool onTime,
                                              std::string_view versionInfo) {
    const auto row = GetKillBossRewardDrop(sceneId, rank);
    // Null means that no band holds the rank, which a caller can tell apart from a roll that gave
    // an empty list.
    if (!row) return nullptr;
    // The flag only chooses between the two drop ids; KillDropID plays no part in this roll.
    const auto rolled =
        DropMainStaticData::RandDropData(onTime ? row->DropID_OnTime : row->DropID_NoOnTime, versionInfo, nullptr);
    return std::make_shared<std::vector<std::pair<std::string, int>>>(DropMainStaticData::GetMergeData(rolled));
}

std::string GuildBossRewardStaticData::RankDisplayText() const {
    return LocalizationText::Get(RankDisplay);
}

} // namespace Game
