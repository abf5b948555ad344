#include "rooms/data/NetPVERewardStaticData.h"

#include <algorithm>

#include "content/DataTable.h"
#include "core/RunState.h"

namespace Game {

ENG_RECORD_DEFINE(NetPVERewardStaticData, ENG_FIELD(Rank), ENG_FIELD(Scene), ENG_FIELD(OpenReward),
                  ENG_FIELD(WinReward), ENG_FIELD_NOT_MAPPED(MinRank))

namespace {
std::vector<std::shared_ptr<NetPVERewardStaticData>>& List() {
    static std::vector<std::shared_ptr<NetPVERewardStaticData>> rows;
    return rows;
}
[[maybe_unused]] const bool kNetPVERewardEndsWithTheRun = RunState::AtNewRun(nullptr, &NetPVERewardStaticData::Clear);
} // namespace

void NetPVERewardStaticData::InitStaticData(std::string_view text, bool force) {
    auto& rows = List();
    if (!rows.empty() && !force) return;
    rows = DataTable::View(text).CreateDataObjectByTable<NetPVERewardStaticData>();
    std::erase(rows, nullptr);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a->Scene != b->Scene ? a->Scene < b->Scene : a->Rank < b->Rank;
    });
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i]->MinRank = i > 0 && rows[i - 1]->Scene == rows[i]->Scene ? rows[i - 1]->Rank + 1 : 1;
}

void NetPVERewardStaticData::Clear() {
    List().clear();
}

const std::vector<std::shared_ptr<NetPVERewardStaticData>>& NetPVERewardStaticData::Rows() {
    return List();
}

std::shared_ptr<NetPVERewardStaticData> NetPVERewardStaticData::GetKillBossRewardDrop(const std::string& inSceneID,
                                                                                      int inRank) {
    for (const auto& row : List())
        if (row->Scene == inSceneID && row->MinRank <= inRank && inRank <= row->Rank) return row;
    return nullptr;
}

} // namespace Game
