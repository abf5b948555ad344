#pragma once

namespace Game {

class ClientServices;

// The challenges folder's part of the composition root: its account-model managers, its screens' components, its
// answer to the challenge modes' battles (ChallengeLinks) and today's world boss for other folders (WorldBossLookup).
// Called once by the composition root; main thread only.
void InstallChallenges(ClientServices& services);
// Registers this folder's account-model managers (process-wide; calling it again changes nothing; InstallChallenges
// calls it, and so may anything that builds an account model without the whole composition root).
void RegisterChallengesManagers();
// Registers the component types of this folder that battle templates name (the stored-team fight's replay, camera,
// HUD and result panel; the expedition's rules). Idempotent; InstallChallenges calls it.
void RegisterChallengesBattleComponents();

// Registers the screens of this folder that other folders open (challenges/data/Screens.h) on the set's screen
// router, and the components of the challenge pages, results and rewards (with the expedition block the team
// screen embeds); InstallChallenges calls it.
void RegisterChallengesScreens(ClientServices& services);

// Sets the world boss manager's answer to WorldBossLookup; InstallChallenges calls it.
void InstallWorldBossLookup(ClientServices& services);

} // namespace Game
