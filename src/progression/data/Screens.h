#pragma once

#include <functional>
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

// The team screen for a scene, pushed on the lobby history; hidePrevious hides the panel below.
struct TeamScreenArgs {
    std::shared_ptr<SceneStaticData> scene;
    bool hidePrevious = true;
};
inline constexpr ScreenKey<TeamScreenArgs> TeamScreen{"progression.Team"};

// The team screen before a fight that another screen starts: onDone gets true on confirm, false when the screen is
// hidden first.
struct TeamChoiceArgs {
    std::shared_ptr<SceneStaticData> scene;
    std::function<void(bool confirmed)> onDone;
};
inline constexpr ScreenKey<TeamChoiceArgs> TeamChoiceScreen{"progression.TeamChoice"};

// The team screen on its team-setting form (no stage), pushed on the lobby history.
inline constexpr ScreenKey<NoScreenArgs> EnterSceneScreen{"progression.EnterScene"};

// The story-end screen made ready on the top canvas and hidden at once, so that a stage's end shows it without a
// wait (a passing entry check readies it); nothing without a top canvas.
inline constexpr ScreenKey<NoScreenArgs> StoryEndGameUIControlScreen{"progression.StoryEndGameUIControl"};
// The team screen for a scene the developer tools name, pushed on the lobby history; its next confirm skips the
// entry checks. onShown runs once the screen is up, before it is set for the scene.
struct EnterSceneGmToolArgs {
    std::shared_ptr<SceneStaticData> scene;
    std::function<void()> onShown;
};
inline constexpr ScreenKey<EnterSceneGmToolArgs> EnterSceneGmToolScreen{"progression.EnterSceneGmTool"};

// Marks the endless tower page to build its floor list anew on its next show (the developer tools set the floor
// reached); nothing opens.
inline constexpr ScreenKey<NoScreenArgs> UnlimitedTowerRefreshScreen{"progression.UnlimitedTowerRefresh"};

} // namespace Game
