#pragma once

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The gift-code entry panel, outside the lobby's history. The least form the lobby opens; the code request lands with
// the activities.
class SerialNumberUIControl final : public Panel<SerialNumberUIControl> {
public:
    static constexpr const char* Name = "UI/SerialNumber/SerialNumberUIControl";

    // Opens the panel.
    static void ShowPanel();
};
ENG_RECORD_DECLARE(SerialNumberUIControl)
ENG_REGISTER_COMPONENT(SerialNumberUIControl)

} // namespace Game
