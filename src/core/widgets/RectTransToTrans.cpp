/*
 * Converts the centre of an element's screen rectangle to a world point and places this object
 * there. OnEnable does it once, guarded by placed_, while Update repeats it in the editor.
 */
#include "core/widgets/RectTransToTrans.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"
#include "engine/render/Camera.h"

namespace Game {

void RectTransToTrans::OnEnable() {
    if (placed_) return;
    placed_ = true;
    Place();
}

void RectTransToTrans::Update() {
    if (eng::device::Services::Get().device().IsEditor()) Place();
}

void RectTransToTrans::Place() {
    eng::Camera* camera = eng::Camera::main();
    if (!camera || !RectTrans) return;
    const eng::Rect screen = RectTrans->ScreenRect();
    const eng::Vector3 point{screen.Center().x, screen.Center().y, RectTrans->transform().position().z};
    eng::Transform& own = transform();
    own.localPosition = camera->ScreenToWorldPoint(point);
    // The turn comes before Offset is added, so the offset shifts the object without changing its
    // facing.
    own.LookAt(camera->transform().position());
    own.localPosition = own.localPosition + Offset;
}

ENG_RECORD_DEFINE(RectTransToTrans, ENG_FIELD(RectTrans), ENG_FIELD(Offset))

} // namespace Game
