#pragma once

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// Another player's information panel. The least form: the top bar closes it before mail, chat or the store open.
class PlayerInfoPanel final : public Panel<PlayerInfoPanel> {
public:
    static constexpr const char* Name = "UI/Friend/PlayerInfoPanel";
};
ENG_RECORD(PlayerInfoPanel)
ENG_REGISTER_COMPONENT(PlayerInfoPanel)

} // namespace Game
