#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/ScreenRouter.h"

namespace eng {
class Component;
}

namespace Game {

class ItemStaticData;
class RoleData;

// The rune screens other folders open through the screen router (core/ui/ScreenRouter.h), registered by
// InstallRunes.

// The forging screen on its first page.
inline constexpr ScreenKey<NoScreenArgs> ForgingScreen{"runes.Forging"};

// The forging screen's gem page making a role fragment for a head picture just picked: the picture's icon in its
// frame, the role and pet of the pick. The forging formula is cleared first, then beforeOpen runs (the picker hides),
// then the loaded forging screen is set up.
struct ForgingHeadPicArgs {
    std::string icon;
    std::string roleId;
    std::string petId;
    std::function<void()> beforeOpen;
};
inline constexpr ScreenKey<ForgingHeadPicArgs> ForgingHeadPicScreen{"runes.ForgingHeadPic"};

// Tells the forging screen, while it shows, that the equipment information took the gem off a piece; nothing opens
// when it does not show.
struct ForgingGemRemovedArgs {
    std::shared_ptr<ItemStaticData> gem;
};
inline constexpr ScreenKey<ForgingGemRemovedArgs> ForgingGemRemovedScreen{"runes.ForgingGemRemoved"};

// The rune page as the role screen holds it for its rune mode: told once the role switch of the screen that holds
// it, then the role to show.
class RoleRunePage {
public:
    virtual ~RoleRunePage() = default;
    // Called with the new role whenever the player switches roles inside the page.
    virtual void SetRoleSwitch(std::function<void(std::shared_ptr<RoleData>)> onChangeRole) = 0;
    // Shows the runes of the role of that static id.
    virtual void ShowRole(const std::string& roleId) = 0;
};

// The rune page from the main canvas's registry, shown and brought to the front; onShown gets it (as the page and as
// its component) once it is up, nothing when it cannot load.
struct RuneArgs {
    std::function<void(RoleRunePage& page, eng::Component& panel)> onShown;
};
inline constexpr ScreenKey<RuneArgs> RuneScreen{"runes.Rune"};

} // namespace Game
