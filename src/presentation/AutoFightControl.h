#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// The main character's automatic fighting, switched on and off as a whole (its enabled flag). So far only its
// presence; the fighting itself lands with the battle companions.
class AutoFightControl : public eng::Component {
public:
    std::string_view TypeName() const override { return "AutoFightControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(AutoFightControl)

} // namespace Game
