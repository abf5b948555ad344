#pragma once

#include <memory>

#include "engine/reflect/AnyValue.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A battle camera distance: how far behind (Length) and how high above (Height) the target the camera sits, and
// how high on the target it looks (TargetOffset). -1 means unset; a wave's setting with a negative Length is
// ignored.
class CameraSetting {
public:
    float Length = -1;
    float Height = -1;
    float TargetOffset = -1;

    // A new setting whose fields run from the near setting (value 0) to the far one (value 1); null when either
    // is missing.
    static std::shared_ptr<CameraSetting> GetBetweenCameraSetting(const CameraSetting* inFar,
                                                                  const CameraSetting* inNear, float value);
    // A setting read from its JSON form (as the settings asset holds it); null for none or a value that is not an
    // object.
    static std::shared_ptr<CameraSetting> FromJson(const eng::reflect::AnyValue& value);
};
ENG_RECORD(CameraSetting, ENG_FIELD(Length), ENG_FIELD(Height), ENG_FIELD(TargetOffset))

} // namespace Game
