#pragma once

namespace Game {

class ClientServices;

// The guilds folder's part of the composition root: its account-model managers, the world boss's result screen
// for the co-operative room's end (BossResultScreen) and what the other folders ask of the guilds (GuildLinks). Called
// once by the composition root; main thread only.
void InstallGuilds(ClientServices& services);
// Registers this folder's account-model managers (process-wide; calling it again changes nothing; InstallGuilds calls
// it, and so may anything that builds an account model without the whole composition root).
void RegisterGuildsManagers();

// Registers the screens of this folder that other folders open (guilds/data/Screens.h) on the set's screen
// router, the guild screens' components and the boss results after a co-operative room (BossResultScreen);
// InstallGuilds calls it.
void RegisterGuildsScreens(ClientServices& services);

} // namespace Game
