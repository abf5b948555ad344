#include "core/widgets/TextToggle.h"

namespace Game {

void TextToggle::SetIsOn(bool inIsOn) {
    IsOn = inIsOn;
    Tint();
}

void TextToggle::OnPointerDown(eng::ui::PointerEventData& /*data*/) {
    IsOn = !IsOn;
    Tint();
    OnValueChange.Invoke(IsOn);
}

void TextToggle::Tint() {
    const eng::Color color = IsOn ? OnColor : OffColor;
    if (Text) Text->color = color;
    if (Image) Image->color = color;
}

} // namespace Game
