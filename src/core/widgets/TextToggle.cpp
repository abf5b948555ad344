/*
 * Keeps the state in IsOn and derives both colours from it in Tint.
 */
#include "core/widgets/TextToggle.h"

namespace Game {

void TextToggle::SetIsOn(bool inIsOn) {
    IsOn = inIsOn;
    Tint();
}

void TextToggle::OnPointerDown(eng::ui::PointerEventData& /*data*/) {
    IsOn = !IsOn;
    Tint();
    // Raised last, so listeners already find the new state and colours in place.
    OnValueChange.Invoke(IsOn);
}

void TextToggle::Tint() {
    const eng::Color color = IsOn ? OnColor : OffColor;
    if (Text) Text->color = color;
    if (Image) Image->color = color;
}

ENG_RECORD_DEFINE(TextToggle, ENG_FIELD(Text), ENG_FIELD(Image), ENG_FIELD(OnColor), ENG_FIELD(OffColor),
                  ENG_FIELD(IsOn))

} // namespace Game
