/*
 * Adds up pass-rate counts from several results and turns a total into percentage text.
 */
#include "devtools/data/AnalysisRecords.h"

#include "core/TextFormat.h"

namespace Game {

void PassSceneAnalysisResult::AddResult(const PassSceneAnalysisResult& other) {
    QueryCount += other.QueryCount;
    AnalysisCount += other.AnalysisCount;
}

// PercentText is not touched, so CaculatePercent has to run after the last sum for the text to
// match the counts.
void PassOneSceneAnalysisResult::AddResult(const PassOneSceneAnalysisResult& other) {
    QueryCount += other.QueryCount;
    PassCount += other.PassCount;
    FailCount += other.FailCount;
}

// The casts keep the fraction that integer division would drop: 3 passes of 8 queries give 0.375,
// then 37.5 and the text "37.50".
void PassOneSceneAnalysisResult::CaculatePercent() {
    // Nothing examined has no rate; it reads as none passed rather than as a division's NaN.
    const float rate = QueryCount == 0 ? 0.0F : static_cast<float>(PassCount) / static_cast<float>(QueryCount) * 100.0F;
    PercentText = TextFormat::TryFormatWith("{0:F2}", rate).value_or("0.00");
}

ENG_RECORD_DEFINE(AnalysisRequest, ENG_FIELD(Index), ENG_FIELD(Count), ENG_FIELD(StartTime), ENG_FIELD(EndTime))
ENG_RECORD_DEFINE(PassSceneAnalysisRequest, ENG_FIELD(PassSceneID), ENG_FIELD(SceneIDs))
ENG_RECORD_DEFINE(PassOneSceneAnalysisRequest, ENG_FIELD(PassSceneID))
ENG_RECORD_DEFINE(PassSceneAnalysisResult, ENG_FIELD(QueryCount), ENG_FIELD(AnalysisCount))
ENG_RECORD_DEFINE(PassOneSceneAnalysisResult, ENG_FIELD(StageID), ENG_FIELD(SceneName), ENG_FIELD(QueryCount),
                  ENG_FIELD(PassCount), ENG_FIELD(FailCount), ENG_FIELD(PercentText))

} // namespace Game
