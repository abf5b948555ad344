#pragma once

#include <string>

#include "core/ui/ScreenRouter.h"

namespace Game {

// The pet screens other folders open through the screen router (core/ui/ScreenRouter.h), registered by InstallPets.

// The pet hub: on its dispatch page, or on a pet's information (petId; empty: the page it opens on).
struct PetHubArgs {
    bool dispatch = false;
    std::string petId;
};
inline constexpr ScreenKey<PetHubArgs> PetHubScreen{"pets.PetHub"};

// The lobby pet choice with a pet selected.
struct PetSelectArgs {
    std::string petId;
};
inline constexpr ScreenKey<PetSelectArgs> PetSelectScreen{"pets.PetSelect"};

} // namespace Game
