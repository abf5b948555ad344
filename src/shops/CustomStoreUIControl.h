#pragma once

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The gift store screen. The least form the lobby opens by name; its products land with the gift store.
class CustomStoreUIControl final : public Panel<CustomStoreUIControl> {
public:
    static constexpr const char* Name = "UI/Store/New/CustomStoreUIControl";
};
ENG_RECORD(CustomStoreUIControl)
ENG_REGISTER_HEADER_COMPONENT(CustomStoreUIControl)

} // namespace Game
