#pragma once

#include <string>
#include <variant>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace eng {

// A named call at a time of a clip. When the animator's play head passes `time` (seconds of the clip), it
// sends `functionName` to the components of the animated object (GameObject::SendMessage) with the argument.
struct AnimationEvent {
    using Argument = std::variant<std::monostate, std::string, int, float, Ref<Object>>;

    float time = 0;
    std::string functionName;
    Argument argument;

    // The argument as a message argument; a destroyed object reads as a null object.
    MessageArg ToMessageArg() const;
};

} // namespace eng
