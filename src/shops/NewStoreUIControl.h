#pragma once

#include <functional>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The shop screen on the main canvas. The least form the item screens open; its tabs land with the shops.
class NewStoreUIControl final : public Panel<NewStoreUIControl> {
public:
    static constexpr const char* Name = "UI/Store/NewStoreUIControl";

    // Shows the screen and calls back with it (null when it could not be shown).
    static void ShowPanel(std::function<void(NewStoreUIControl*)> callback);

    // How often the product cells were asked to refresh after a purchase.
    int ProductRefreshCount = 0;
    // Refreshes the screen's product cells (the summon cells land with the summon screen).
    void RefreshStoreProductItem() { ++ProductRefreshCount; }

    // Registers the screen's component type.
    static void Register();
};
ENG_RECORD_DECLARE(NewStoreUIControl)
ENG_REGISTER_COMPONENT(NewStoreUIControl)

} // namespace Game
