#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

// A two-colour toggle: a pointer down flips it and raises OnValueChange; setting it from code only tints.
// The text and image (each optional) take OnColor when on and OffColor when off; nothing is tinted until the
// state is first set or flipped.
class TextToggle final : public eng::Component, public eng::ui::IPointerDownHandler {
public:
    eng::Ref<eng::ui::Text> Text;
    eng::Ref<eng::ui::Image> Image;
    eng::Color OnColor = eng::Color::white;
    eng::Color OffColor{0.5f, 0.5f, 0.5f, 1.0f};
    bool IsOn = true;
    eng::Event<bool> OnValueChange;

    std::string_view TypeName() const override { return "TextToggle"; }
    bool WantsUpdate() const override { return false; }

    // Stores the state and tints; no event.
    void SetIsOn(bool inIsOn);
    void OnPointerDown(eng::ui::PointerEventData& data) override;

private:
    void Tint();
};
ENG_RECORD_DECLARE(TextToggle)
ENG_REGISTER_COMPONENT(TextToggle)

} // namespace Game
