#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ScreenRouter.h"

namespace Game {

class ItemData;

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

// The reward popup of the pet screens: a message over the items (merged per item with merge), a pet's figure with
// petId; onClose runs when it closes.
struct PetRewardArgs {
    std::string message;
    std::vector<std::shared_ptr<ItemData>> items;
    std::string petId;
    std::function<void()> onClose;
    bool merge = false;
};
inline constexpr ScreenKey<PetRewardArgs> PetRewardScreen{"pets.PetReward"};

} // namespace Game
