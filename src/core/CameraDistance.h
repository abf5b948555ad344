#pragma once

#include "engine/reflect/Reflect.h"

namespace Game {

// A battle camera distance as the build settings give it: how far behind (Length) and how high above (Height) the
// follow point the camera sits, and how high above it the camera looks (TargetOffset). -1 means unset. The battle
// camera works on its own setting type built on this one (Battle::CameraSetting).
struct CameraDistance {
    float Length = -1;
    float Height = -1;
    float TargetOffset = -1;
};
ENG_RECORD(CameraDistance, ENG_FIELD(Length), ENG_FIELD(Height), ENG_FIELD(TargetOffset))

} // namespace Game
