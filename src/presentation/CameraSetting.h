#pragma once

#include "core/CameraDistance.h"
#include "engine/reflect/Reflect.h"
#include "presentation/CameraShakeSetting.h"

namespace Battle {

// A battle camera distance: how far behind (Length) and how high above (Height) the follow point the camera sits,
// and how high above it the camera looks (TargetOffset). -1 means unset. The build settings give theirs as the
// plain record (Game::CameraDistance), which converts.
class CameraSetting : public Game::CameraDistance {
public:
    CameraSetting() = default;
    CameraSetting(const Game::CameraDistance& distance) : Game::CameraDistance(distance) {}
    CameraSetting(float length, float height, float targetOffset)
        : Game::CameraDistance{length, height, targetOffset} {}

    // A new setting whose fields run from the near setting (value 0) to the far one (value 1); the value is clamped
    // to 0..1.
    static CameraSetting GetBetweenCameraSetting(const CameraSetting& inFar, const CameraSetting& inNear,
                                                 float inValue);
    CameraSetting Clone() const { return *this; }
    // Copies each field of the argument that is greater than 0 and keeps the others.
    void SetValue(const CameraSetting& inCameraSetting);
    // Height and TargetOffset are both exactly -1 (Length is not looked at).
    bool IsEmpty() const { return Height == -1 && TargetOffset == -1; }
};
ENG_RECORD_DECLARE_DERIVED(CameraSetting, Game::CameraDistance)

} // namespace Battle

namespace Game {
using Battle::CameraSetting;
} // namespace Game
