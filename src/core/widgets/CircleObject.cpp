/*
 * Sets one ring item's turn and size every frame from its ring's current angle and focus point;
 * without a ring it leaves the transform alone.
 */
#include "core/widgets/CircleObject.h"

#include <algorithm>

#include "core/widgets/CircleButtonListControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Game {

void CircleObject::Awake() {
    RectTrans.Reset(eng::ui::RectTransform::Find(gameObject()));
    // A ring that is already assigned is kept; only an empty reference is looked up among the
    // parents.
    if (!CircleControl) CircleControl.Reset(gameObject().GetComponentInParent<CircleButtonListControl>());
}

void CircleObject::Update() {
    CircleButtonListControl* ring = CircleControl.Get();
    if (!ring) return;
    eng::Transform& own = transform();
    own.SetLocalEulerAngles({0, 0, -ring->RingAngle()});
    const float distance = (own.position() - ring->TargetPosition).Magnitude();
    // At distance 4 the scale is 1 - 0.3 = 0.7; from about 13.4 on it is 0.
    const float scale = std::max(0.0f, 1.0f - ShrinkPerUnit * distance);
    own.localScale = {scale, scale, scale};
}

ENG_RECORD_DEFINE(CircleObject, ENG_FIELD(CircleControl))

} // namespace Game
