#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// Shows the local player see-through while the camera's view of it is blocked. So far only its presence on the
// player's fighters; the see-through drawing lands with battle presentation.
class CharacterTransparentControl : public eng::Component {
public:
    std::string_view TypeName() const override { return "CharacterTransparentControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(CharacterTransparentControl)

} // namespace Game
