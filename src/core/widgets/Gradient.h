#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A text effect beside a text: the text is drawn from the top colour down to the bottom colour. While the
// component is switched off the text shows its plain colour.
class Gradient : public eng::Component {
public:
    eng::Color topColor = eng::Color::white;
    eng::Color bottomColor = eng::Color::black;

    std::string_view TypeName() const override { return "Gradient"; }
    bool WantsUpdate() const override { return false; }
};
ENG_RECORD(Gradient, ENG_FIELD(topColor), ENG_FIELD(bottomColor))
ENG_REGISTER_HEADER_COMPONENT(Gradient)

} // namespace Game
