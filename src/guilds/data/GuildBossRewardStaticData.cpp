#include "guilds/data/GuildBossRewardStaticData.h"

#include <algorithm>

#include "content/DataTable.h"
#include "content/LocalizationText.h"
#include "core/RunState.h"
#include "core/TimeHelper.h"
#include "items/data/DropMainStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(GuildBossRewardStaticData, ENG_FIELD(Rank), ENG_FIELD_NOT_MAPPED(MinRank), ENG_FIELD(Scene),
                  ENG_FIELD(OnTime), ENG_FIELD(DropID_OnTime), ENG_FIELD(DropID_NoOnTime), ENG_FIELD(KillDropID),
                  ENG_FIELD(RankDisplay))

namespace {
std::vector<std::shared_ptr<GuildBossRewardStaticData>>& List() {
    static std::vector<std::shared_ptr<GuildBossRewardStaticData>> rows;
    return rows;
}
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kGuildBossRewardEndsWithTheRun =
    RunState::AtNewRun(nullptr, &GuildBossRewardStaticData::Clear);
} // namespace

void GuildBossRewardStaticData::InitStaticData(std::string_view text, bool force) {
    auto& rows = List();
    if (!rows.empty() && !force) return;
    rows = DataTable::View(text).CreateDataObjectByTable<GuildBossRewardStaticData>();
    std::erase(rows, nullptr);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a->Scene != b->Scene ? a->Scene < b->Scene : a->Rank < b->Rank;
    });
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i]->MinRank = i > 0 && rows[i - 1]->Scene == rows[i]->Scene ? rows[i - 1]->Rank + 1 : 1;
    // Worst band first, so a first match walks a scene's bands from the worst to the best.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Rank > b->Rank; });
}

void GuildBossRewardStaticData::Clear() {
    List().clear();
}

const std::vector<std::shared_ptr<GuildBossRewardStaticData>>& GuildBossRewardStaticData::Rows() {
    return List();
}

int GuildBossRewardStaticData::GetRewardOnTimeValue(const std::string& sceneId) {
    for (const auto& row : List())
        if (row->Scene == sceneId) return row->OnTime;
    return 0;
}

eng::TimeSpan GuildBossRewardStaticData::GetEndDiffTime(eng::DateTime start, eng::DateTime end) {
    return end.AddMinutes(-BossEndTime) - start;
}

eng::TimeSpan GuildBossRewardStaticData::GetNowDiffTime(eng::DateTime start) {
    return TimeHelper::NowTime() - start;
}

bool GuildBossRewardStaticData::IsSceneOnTime(const std::string& sceneId, eng::DateTime start, eng::DateTime end) {
    return GetEndDiffTime(start, end).TotalHours() <= static_cast<double>(GetRewardOnTimeValue(sceneId));
}

eng::DateTime GuildBossRewardStaticData::GetReBornBossStartTime(eng::DateTime start) {
    return start.Date();
}

std::shared_ptr<GuildBossRewardStaticData> GuildBossRewardStaticData::GetKillBossRewardDrop(const std::string& sceneId,
                                                                                            int rank) {
    for (const auto& row : List())
        if (row->Scene == sceneId && row->CheckInRank(rank)) return row;
    return nullptr;
}

std::shared_ptr<std::vector<std::pair<std::string, int>>>
GuildBossRewardStaticData::GetRewardDropItems(const std::string& sceneId, int rank, bool onTime,
                                              std::string_view versionInfo) {
    const auto row = GetKillBossRewardDrop(sceneId, rank);
    if (!row) return nullptr;
    const auto rolled =
        DropMainStaticData::RandDropData(onTime ? row->DropID_OnTime : row->DropID_NoOnTime, versionInfo, nullptr);
    return std::make_shared<std::vector<std::pair<std::string, int>>>(DropMainStaticData::GetMergeData(rolled));
}

std::string GuildBossRewardStaticData::RankDisplayText() const {
    return LocalizationText::Get(RankDisplay);
}

} // namespace Game
