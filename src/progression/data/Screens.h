#pragma once

#include <memory>

#include "core/ui/ScreenRouter.h"

namespace Game {

class SceneStaticData;

// The progression screens other folders open through the screen router (core/ui/ScreenRouter.h), registered by
// InstallProgression.

// The adventure map at a scene (none: where the player is), and with openStages the scene's stage list over it.
struct AdventureMapArgs {
    std::shared_ptr<SceneStaticData> scene;
    bool openStages = false;
};
inline constexpr ScreenKey<AdventureMapArgs> AdventureMapScreen{"progression.AdventureMap"};

// The hub of every stage kind.
inline constexpr ScreenKey<NoScreenArgs> AllStagesScreen{"progression.AllStages"};

// The endless tower page and the activity tower page.
inline constexpr ScreenKey<NoScreenArgs> TowerScreen{"progression.Tower"};
inline constexpr ScreenKey<NoScreenArgs> ActivityTowerScreen{"progression.ActivityTower"};

// The team screen before entering a scene; with hidePrevious the screen under it is hidden.
struct EnterSceneArgs {
    std::shared_ptr<SceneStaticData> scene;
    bool hidePrevious = true;
};
inline constexpr ScreenKey<EnterSceneArgs> EnterSceneScreen{"progression.EnterScene"};

} // namespace Game
