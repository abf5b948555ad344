/*
 * Turns the ring in fixed steps while a press is held. OnPointerDown starts a drag and stores the
 * finger position, OnDrag compares each new position with it, and a lift or an exit ends the drag.
 */
#include "core/widgets/CircleButtonListControl.h"

#include "core/EngineHelper.h"
#include "core/widgets/CircleObject.h"
#include "engine/core/Transform.h"

namespace Game {

void CircleButtonListControl::OnEnable() {
    // Runs on the first enabling only; a repeat would add the same items to the list again.
    if (initialised_) return;
    initialised_ = true;
    if (TargetObject) TargetPosition = TargetObject->transform().position();
    eng::GameObject* ring = CircleRectTrans ? &CircleRectTrans->gameObject() : &gameObject();
    for (CircleObject* item : ring->GetComponentsInChildren<CircleObject>(true)) {
        CircleObjectList.emplace_back(item);
    }
}

void CircleButtonListControl::OnPointerDown(eng::ui::PointerEventData& data) {
    LastFingerPosition = data.position;
    dragging_ = true;
}

void CircleButtonListControl::OnDrag(eng::ui::PointerEventData& data) {
    if (!dragging_ || !CircleRectTrans) return;
    const float angle = EngineHelper::GetVector2Angle(LastFingerPosition, data.position);
    // Only the sign of the angle counts, so a long movement turns the ring no further than a short
    // one.
    const float turn = angle > 0 ? Speed : -Speed;
    CircleRectTrans->transform().Rotate({0, 0, turn});
    LastFingerPosition = data.position;
}

void CircleButtonListControl::OnPointerUp(eng::ui::PointerEventData& /*data*/) {
    dragging_ = false;
}

void CircleButtonListControl::OnPointerExit(eng::ui::PointerEventData& /*data*/) {
    // Coming back over the ring does not resume the turn; that takes a new press.
    dragging_ = false;
}

float CircleButtonListControl::RingAngle() const {
    if (!CircleRectTrans) return 0;
    return CircleRectTrans->transform().localEulerAngles().z;
}

ENG_RECORD_DEFINE(CircleButtonListControl, ENG_FIELD(TargetObject), ENG_FIELD(CircleRectTrans), ENG_FIELD(Speed))

} // namespace Game
