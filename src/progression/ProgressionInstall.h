#pragma once

namespace Game {

class ClientServices;

// The progression folder's part of the composition root: the item screens' link to the adventure map, a stage's end
// (StageOutcomes: its records and result screens), the way into a stage (StageEntry) and the loading panel's view of
// the stage's scene load. Called once by the composition root; main thread only.
void InstallProgression(ClientServices& services);

// Registers this folder's account-model managers (process-wide; calling it again changes nothing; InstallProgression
// calls it, and so may anything that builds an account model without the whole composition root).
void RegisterProgressionManagers();

// Registers the screens of this folder that other folders open (progression/data/Screens.h) on the set's screen
// router, the adventure map's components and the item screens' link to it (AdventureJump), and the
// components of the result, team-selection, tower, stage list and stage hub screens; InstallProgression calls it.
void RegisterProgressionScreens(ClientServices& services);

// Sets the scene-cost widget's answer to SceneCostView; InstallProgression calls it.
void InstallSceneCostView(ClientServices& services);

} // namespace Game
