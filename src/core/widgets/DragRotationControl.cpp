/*
 * Pointer events turn the target and keep IsDrag, which tells Update whether the automatic turn
 * may run. Each drag event takes its direction from LastPosition, left there by the press or by
 * the drag event before.
 */
#include "core/widgets/DragRotationControl.h"

#include "core/EngineHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Game {

namespace {
void Turn(eng::GameObject* target, float degrees) {
    if (target) target->transform().Rotate({0, degrees, 0});
}
} // namespace

void DragRotationControl::OnPointerDown(eng::ui::PointerEventData& data) {
    LastPosition = {data.position.x, data.position.y, 0};
    IsDrag = true;
}

void DragRotationControl::OnDrag(eng::ui::PointerEventData& data) {
    const float angle = EngineHelper::GetVector2Angle({LastPosition.x, LastPosition.y}, data.position);
    // The distance dragged plays no part: with Speed 5, an angle of 90 turns by -5 degrees and one
    // of 91 by +5, however far the pointer went.
    Turn(Target.Get(), angle >= -90 && angle <= 90 ? -Speed : Speed);
    LastPosition = {data.position.x, data.position.y, 0};
    // Set again because OnPointerExit may have cleared it during a drag that goes on.
    IsDrag = true;
}

void DragRotationControl::OnPointerUp(eng::ui::PointerEventData& /*data*/) {
    IsDrag = false;
}

void DragRotationControl::OnPointerExit(eng::ui::PointerEventData& /*data*/) {
    IsDrag = false;
}

void DragRotationControl::Update() {
    if (Auto && !IsDrag) Turn(Target.Get(), AutoSpeed);
}

ENG_RECORD_DEFINE(DragRotationControl, ENG_FIELD(Target), ENG_FIELD(Speed), ENG_FIELD(Auto), ENG_FIELD(AutoSpeed))

} // namespace Game
