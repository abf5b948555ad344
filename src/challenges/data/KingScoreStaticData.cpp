#include "challenges/data/KingScoreStaticData.h"

#include <algorithm>

#include "content/DataTable.h"
#include "core/RunState.h"

namespace Game {

ENG_RECORD_DEFINE(KingScoreStaticData, ENG_FIELD(CupPoint), ENG_FIELD(MinScore), ENG_FIELD(GetDiminishing),
                  ENG_FIELD(LoseDiminishing))

namespace {
std::vector<std::shared_ptr<KingScoreStaticData>>& ScoreRows() {
    static std::vector<std::shared_ptr<KingScoreStaticData>> rows;
    return rows;
}
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kKingScoreEndsWithTheRun = RunState::AtNewRun(nullptr, &KingScoreStaticData::Clear);
} // namespace

void KingScoreStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    auto& rows = ScoreRows();
    if (!IsFouce && !rows.empty()) return;
    rows = DataTable::View(inDataText).CreateDataObjectByTable<KingScoreStaticData>();
    std::erase(rows, nullptr);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->CupPoint < b->CupPoint; });
    for (std::size_t i = 1; i < rows.size(); ++i)
        rows[i]->MinScore = rows[i - 1]->CupPoint;
}

void KingScoreStaticData::Clear() {
    ScoreRows().clear();
}

const std::vector<std::shared_ptr<KingScoreStaticData>>& KingScoreStaticData::Rows() {
    return ScoreRows();
}

int KingScoreStaticData::GetScore(int inNowScore, int inScore) {
    for (const auto& row : ScoreRows()) {
        if (inNowScore < row->MinScore || inNowScore > row->CupPoint) continue;
        if (inScore >= 1)
            inScore -= static_cast<int>(row->GetDiminishing * 0.01 * inScore);
        else
            inScore += static_cast<int>(row->LoseDiminishing * 0.01 * inScore);
    }
    return inScore;
}

} // namespace Game
