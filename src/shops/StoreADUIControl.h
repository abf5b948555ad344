#pragma once

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The daily advert popup, outside the lobby's history. The least form the lobby opens; its adverts and not-today toggle
// land with the gift store.
class StoreADUIControl final : public Panel<StoreADUIControl> {
public:
    static constexpr const char* Name = "UI/Store/New/StoreADUIControl";

    // Opens the popup.
    static void ShowPanel();
};
ENG_RECORD(StoreADUIControl)
ENG_REGISTER_COMPONENT(StoreADUIControl)

} // namespace Game
