#include "presentation/CameraAnimatorControl.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Game {

void CameraAnimatorControl::Skip() {
    if (CanByCancel) eng::Destroy(gameObject());
}

void CameraAnimatorControl::Start() {
    startTime_ = eng::Time::time();
}

void CameraAnimatorControl::Update() {
    if (eng::Time::time() - startTime_ >= Duration) eng::Destroy(gameObject());
}

} // namespace Game
