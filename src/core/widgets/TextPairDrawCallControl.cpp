#include "core/widgets/TextPairDrawCallControl.h"

namespace Game {

void TextPairDrawCallControl::OnEnable() {
    Apply(true);
}

void TextPairDrawCallControl::OnDisable() {
    Apply(false);
}

void TextPairDrawCallControl::Apply(bool shown) {
    if (PairText) PairText->gameObject().SetActive(shown);
    if (PairObject) PairObject->SetActive(shown);
    if (ReverseObject) ReverseObject->SetActive(!shown);
}

} // namespace Game
