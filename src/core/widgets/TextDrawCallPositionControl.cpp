/*
 * Calls TextDrawCallControl::PlaceAt with takeSize false, so the element takes Target's position
 * and pivot but keeps its own sizeDelta.
 */
#include "core/widgets/TextDrawCallPositionControl.h"

#include "core/widgets/TextDrawCallControl.h"
#include "engine/core/GameObject.h"

namespace Game {

void TextDrawCallPositionControl::Update() {
    if (!Target) return;
    TextDrawCallControl::PlaceAt(eng::ui::RectTransform::Of(gameObject()), *Target, false);
}

ENG_RECORD_DEFINE(TextDrawCallPositionControl, ENG_FIELD(Target))

} // namespace Game
