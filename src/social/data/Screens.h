#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ui/ScreenRouter.h"

namespace Game {

// The social screens other folders open through the screen router (core/ui/ScreenRouter.h), registered by
// InstallSocial.

// The head picture choice in its equipment-set mode.
inline constexpr ScreenKey<NoScreenArgs> EquipSetHeadPicScreen{"social.EquipSetHeadPic"};

// The card of the player of that name (with dbId: that account), asked for first; with roles it shows those roles.
struct PlayerCardArgs {
    std::string name;
    std::optional<std::vector<std::string>> roles;
    std::optional<std::string> dbId;
};
inline constexpr ScreenKey<PlayerCardArgs> PlayerCardScreen{"social.PlayerCard"};

} // namespace Game
