/*
 * Turns enabling and disabling into one Apply call with opposite flags; TextDrawCallControl::Reset
 * fills PairText at run time, so it may still be null when Apply first runs.
 */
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

ENG_RECORD_DEFINE(TextPairDrawCallControl, ENG_FIELD(PairText), ENG_FIELD(PairObject), ENG_FIELD(ReverseObject))

} // namespace Game
