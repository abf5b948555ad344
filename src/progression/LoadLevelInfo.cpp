#include "progression/LoadLevelInfo.h"

#include "progression/SceneStaticData.h"

namespace Game {

LoadLevelInfo::LoadLevelInfo(const std::string& inValue, bool IsLevelName) {
    if (IsLevelName) {
        LevelName = inValue;
        return;
    }
    SceneStaticID = inValue;
    if (auto row = StaticData()) {
        LevelName = row->LevelName;
        LevelDesignName = row->LevelDesign;
        IsTeachingStage = row->IsFristScene;
    }
}

std::shared_ptr<SceneStaticData> LoadLevelInfo::StaticData() {
    if (!staticDataLooked_) {
        staticDataLooked_ = true;
        staticData_ = SceneStaticData::GetStaticData(SceneStaticID);
    }
    return staticData_;
}

} // namespace Game
