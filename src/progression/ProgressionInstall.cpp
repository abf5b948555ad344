#include "progression/ProgressionInstall.h"

#include "core/ui/NewLoadingPanel.h"
#include "engine/assets/ComponentRegistry.h"
#include "progression/AdventureListUIControl.h"
#include "progression/EndGameFailUIControl.h"
#include "progression/EndGameRewardUIControl.h"
#include "progression/EndGameStarUIControl.h"
#include "progression/ReviveUIControl.h"
#include "progression/StageControl.h"
#include "progression/StoryEndGameUIControl.h"

namespace Game {

void InstallProgression(ClientServices& /*services*/) {
    AdventureListUIControl::InstallItemLinks();
    // The result screens under "UI/Stage/".
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<EndGameFailUIControl>();
    registry.Register<EndGameRewardUIControl>();
    registry.Register<EndGameStarUIControl>();
    registry.Register<StoryEndGameUIControl>();
    registry.Register<ReviveUIControl>();
    // The loading panel's bar follows the stage's scene load.
    NewLoadingPanel::SceneLoadProgress = [] {
        StageControl* stage = StageControl::Instance();
        return stage ? stage->LoadProgress : 0.0f;
    };
}

} // namespace Game
