#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The fighter component. So far only its side: two fighters with equal Camp are allies.
class CharacterControl : public eng::Component {
public:
    int Camp = 0;

    std::string_view TypeName() const override { return "CharacterControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_RECORD(CharacterControl, ENG_FIELD(Camp))
ENG_REGISTER_COMPONENT(CharacterControl)

} // namespace Game
