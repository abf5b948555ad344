/*
 * Adds the running shake's offset to a stored rest position each frame and, with no time left,
 * eases the object back there.
 */
#include "presentation/ShakeObject.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "presentation/Shake.h"

namespace Game {

void ShakeObject::StartShake(eng::Vector3 inShakeVector, float inShakeFrequency, float inShakePeriod) {
    _ShakeVector = inShakeVector;
    _ShakeFrequency = inShakeFrequency;
    _ShakeTime = inShakePeriod;
    _UpdateShakeTime = inShakePeriod;
}

void ShakeObject::Awake() {
    DefaultPos = transform().localPosition;
}

void ShakeObject::Update() {
    const float dt = eng::Time::unscaledDeltaTime();
    eng::Transform& placement = transform();
    // The offset is added to DefaultPos, not to the current position, so offsets do not pile up;
    // at rest a 0.01 s frame covers 8% of the remaining way.
    if (_UpdateShakeTime > 0)
        placement.localPosition =
            DefaultPos + StepShake(_ShakeVector, _ShakeFrequency, _ShakeTime, _UpdateShakeTime, dt);
    else
        placement.localPosition = eng::Vector3::Lerp(placement.localPosition, DefaultPos, dt * 8);
    // Runs after the move, so the sample shows from the following frame.
    if (Test) {
        Test = false;
        StartShake({0.03f, 0.02f, 0}, 100, 0.5f);
    }
}

ENG_RECORD_DEFINE(ShakeObject, ENG_FIELD(_ShakeVector), ENG_FIELD(_ShakeFrequency), ENG_FIELD(_ShakeTime),
                  ENG_FIELD(_UpdateShakeTime), ENG_FIELD(DefaultPos), ENG_FIELD(Test))

} // namespace Game
