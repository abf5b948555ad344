#pragma once

#include "core/ui/ScreenRouter.h"

namespace Game {

// The social screens other folders open through the screen router (core/ui/ScreenRouter.h), registered by
// InstallSocial.

// The head picture choice in its equipment-set mode.
inline constexpr ScreenKey<NoScreenArgs> EquipSetHeadPicScreen{"social.EquipSetHeadPic"};

} // namespace Game
