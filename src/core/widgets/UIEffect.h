#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// A marker on user-interface effect objects; it has no behaviour.
class UIEffect final : public eng::Component {
public:
    std::string_view TypeName() const override { return "UIEffect"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_HEADER_COMPONENT(UIEffect)

} // namespace Game
