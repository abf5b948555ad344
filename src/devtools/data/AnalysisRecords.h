#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The window and time range of a pass-rate query; the server gives them their meaning.
class AnalysisRequest {
public:
    int Index = 0;
    int Count = 0;
    eng::DateTime StartTime = eng::DateTime::MinValue;
    eng::DateTime EndTime = eng::DateTime::MinValue;
};
ENG_RECORD_DECLARE(AnalysisRequest)

// How many accounts passed a scene among those of a set of scenes.
class PassSceneAnalysisRequest : public AnalysisRequest {
public:
    std::string PassSceneID;
    std::vector<std::string> SceneIDs;
};
ENG_RECORD_DECLARE_DERIVED(PassSceneAnalysisRequest, AnalysisRequest)

// How many accounts passed one scene.
class PassOneSceneAnalysisRequest : public AnalysisRequest {
public:
    std::string PassSceneID;
};
ENG_RECORD_DECLARE_DERIVED(PassOneSceneAnalysisRequest, AnalysisRequest)

class PassSceneAnalysisResult {
public:
    int QueryCount = 0;
    int AnalysisCount = 0;

    // Sums another window's counts into this one.
    void AddResult(const PassSceneAnalysisResult& other);
};
ENG_RECORD_DECLARE(PassSceneAnalysisResult)

class PassOneSceneAnalysisResult {
public:
    std::string StageID;
    std::string SceneName;
    int QueryCount = 0;
    int PassCount = 0;
    int FailCount = 0;
    std::string PercentText;

    // Sums another window's counts into this one; the scene and the text stay.
    void AddResult(const PassOneSceneAnalysisResult& other);
    // PercentText: the pass rate in percent with two decimals and no sign ("37.50"); "0.00" when nothing was
    // examined.
    void CaculatePercent();
};
ENG_RECORD_DECLARE(PassOneSceneAnalysisResult)

} // namespace Game
