#pragma once

#include "core/ui/ScreenRouter.h"

namespace Game {

// The rune screens other folders open through the screen router (core/ui/ScreenRouter.h), registered by
// InstallRunes.

// The forging screen on its first page.
inline constexpr ScreenKey<NoScreenArgs> ForgingScreen{"runes.Forging"};

} // namespace Game
