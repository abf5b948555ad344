#pragma once

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A list of colours set in the template; screens tint a text or image with the entry of an index derived from
// a state of their own.
class CustomColor final : public eng::Component {
public:
    std::vector<eng::Color> ColorList;

    std::string_view TypeName() const override { return "CustomColor"; }
    bool WantsUpdate() const override { return false; }

    // The entry at the index; white for an index outside the list.
    eng::Color At(int index) const;
};
ENG_RECORD_DECLARE(CustomColor)
ENG_REGISTER_COMPONENT(CustomColor)

} // namespace Game
