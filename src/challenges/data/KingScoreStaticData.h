#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of the king cup table "StaticData/KingScore": a score band MinScore..CupPoint (both ends inclusive) and the
// percentages by which a score change of a player in the band is diminished. The rows are kept by CupPoint; each
// band starts at the previous row's CupPoint, so a score on a CupPoint lies in two bands.
class KingScoreStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/KingScore";

    int CupPoint = 0;
    int MinScore = 0;
    // Percent taken off a gain.
    int GetDiminishing = 1;
    // Percent added to a change below 1.
    int LoseDiminishing = 1;

    // Without force, does nothing while rows are held; otherwise rebuilds the list from the text.
    static void InitStaticData(std::string_view inDataText, bool IsFouce);
    static void Clear();
    static const std::vector<std::shared_ptr<KingScoreStaticData>>& Rows();

    // The score change inScore of a player at inNowScore, diminished by every band holding inNowScore in turn.
    static int GetScore(int inNowScore, int inScore);
};

ENG_RECORD_DECLARE(KingScoreStaticData)

} // namespace Game
