#include "challenges/AutoMatchControl.h"

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "progression/LoadLevelInfo.h"
#include "progression/SceneStaticData.h"
#include "progression/StageControl.h"
#include "stage/ContinueFightPanel.h"

namespace Game {

void AutoMatchControl::ProcessNetContinueAutoMatch() {
    StageControl* loader = StageControl::Instance();
    const auto info = loader ? loader->CurrentLevelInfo : nullptr;
    if (!info || !info->IsContinuousFight) return;
    const auto scene = info->StaticData();
    if (!scene || !scene->IsPVE()) return;
    ContinueFightPanel::ShowPanel([sceneId = scene->ID](bool goOn) {
        if (goOn)
            eng::log::Info("auto-match of stage {} asked for; room matching lands with the co-operative rooms",
                           sceneId);
    });
}

} // namespace Game
