#include "progression/ProgressionInstall.h"

#include "core/ui/NewLoadingPanel.h"
#include "progression/AdventureListUIControl.h"
#include "progression/StageControl.h"

namespace Game {

void InstallProgression(ClientServices& /*services*/) {
    AdventureListUIControl::InstallItemLinks();
    // The loading panel's bar follows the stage's scene load.
    NewLoadingPanel::SceneLoadProgress = [] {
        StageControl* stage = StageControl::Instance();
        return stage ? stage->LoadProgress : 0.0f;
    };
}

} // namespace Game
