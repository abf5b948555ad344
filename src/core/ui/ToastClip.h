#pragma once

#include <string>

namespace eng {
class GameObject;
}

namespace Game {

// The clips of the toolkit's timed widgets: the object's UI animation (added when the template has none) gets a
// clip of the given length that sends `endMessage` to the object's components when it ends, and plays it now.
class ToastClip {
public:
    ToastClip() = delete;
    static void Play(eng::GameObject& object, const std::string& clip, float seconds, const std::string& endMessage);
    // Adds a clip that a trigger of the same name plays.
    static void Add(eng::GameObject& object, const std::string& clip, float seconds);
};

} // namespace Game
