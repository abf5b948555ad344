/*
 * Holds the king cup bands in one list for the whole process and diminishes score changes by them.
 * Until InitStaticData has filled the list, GetScore finds no band and returns the change as it
 * came.
 */
#include "challenges/data/KingScoreStaticData.h"

#include "content/StaticList.h"

namespace Game {

ENG_RECORD_DEFINE(KingScoreStaticData, ENG_FIELD(CupPoint), ENG_FIELD(MinScore), ENG_FIELD(GetDiminishing),
                  ENG_FIELD(LoseDiminishing))

namespace {
// The bands by CupPoint.
StaticList<KingScoreStaticData>& CupBands() {
    static StaticList<KingScoreStaticData> list{std::string(KingScoreStaticData::TableName)};
    return list;
}
} // namespace

void KingScoreStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    auto& list = CupBands();
    if (!list.Fill(inDataText, IsFouce)) return;
    list.StableSort([](const KingScoreStaticData& a, const KingScoreStaticData& b) { return a.CupPoint < b.CupPoint; });
    const auto& rows = list.Rows();
    // The first row has no predecessor and keeps the MinScore it was filled with.
    for (std::size_t i = 1; i < rows.size(); ++i)
        rows[i]->MinScore = rows[i - 1]->CupPoint;
}

void KingScoreStaticData::Clear() {
    CupBands().Clear();
}

const std::vector<std::shared_ptr<KingScoreStaticData>>& KingScoreStaticData::Rows() {
    return CupBands().Rows();
}

int KingScoreStaticData::GetScore(int inNowScore, int inScore) {
    // On a shared end the second band works on the reduced change: 50 with bands of 10 and 20
    // percent becomes 45, then 36. The casts drop fractions, so 10 percent of 9 takes nothing off.
    for (const auto& row : CupBands().Rows()) {
        if (inNowScore < row->MinScore || inNowScore > row->CupPoint) continue;
        if (inScore >= 1)
            inScore -= static_cast<int>(row->GetDiminishing * 0.01 * inScore);
        else
            inScore += static_cast<int>(row->LoseDiminishing * 0.01 * inScore);
    }
    return inScore;
}

} // namespace Game
