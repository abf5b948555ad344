/*
 * Compares real time with the time of the last turn on every frame and makes one step when the
 * wait is over.
 */
#include "core/widgets/ImgAutoRotationControl.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game {

void ImgAutoRotationControl::OnEnable() {
    if (started_) return;
    started_ = true;
    LastUpdateTime = eng::Time::realtimeSinceStartup();
}

void ImgAutoRotationControl::Update() {
    const double now = eng::Time::realtimeSinceStartup();
    if (now <= LastUpdateTime + RotationTime) return;
    if (ConnectionImg) ConnectionImg->transform().Rotate({0, 0, -RotationAngle});
    // Counts from now, so missed steps are not caught up: after a 0.35 s frame at the default
    // settings it turns 30 degrees, not 90.
    LastUpdateTime = now;
}

ENG_RECORD_DEFINE(ImgAutoRotationControl, ENG_FIELD(ConnectionImg), ENG_FIELD(RotationTime), ENG_FIELD(RotationAngle))

} // namespace Game
