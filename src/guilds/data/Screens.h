#pragma once

#include "core/ui/ScreenRouter.h"

namespace Game {

// The guild screens other folders open through the screen router (core/ui/ScreenRouter.h), registered by
// InstallGuilds.

// The guild screen; with pushed it goes on the lobby bar's history as a lobby panel does.
struct GuildScreenArgs {
    bool pushed = false;
};
inline constexpr ScreenKey<GuildScreenArgs> GuildScreen{"guilds.Guild"};

} // namespace Game
