#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/base/FileUtil.h"
#include "support/SourceDir.h"

namespace lobby_test {

// A talk-bubble animation whose out animation never reaches "Hide".
constexpr const char* kStuckOut = R"({"parameters": [{"name": "Out", "type": "Trigger"}],
  "clips": [{"name": "in", "length": 0.3}, {"name": "out", "length": 0.4}],
  "layers": [{"name": "Base Layer", "default": "Show", "states": [
    {"name": "Show", "clip": "in", "transitions": [{"to": "Out", "conditions": [{"parameter": "Out", "mode": "If"}]}]},
    {"name": "Out", "clip": "out"}]}]})";

// Gives the animator the demo talk-bubble animation; false when it cannot be read.
inline bool UseTalkBubbleAnimation(eng::Animator& animator) {
    const auto controller =
        eng::FileUtil::ReadAllText((gc_test::SourceDir() / "resources/Animators/TalkBubble.json").string());
    return controller && animator.SetControllerJson(*controller, "Animators/TalkBubble");
}

} // namespace lobby_test
