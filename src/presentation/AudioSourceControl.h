#pragma once

namespace eng {
class AudioSource;
class GameObject;
} // namespace eng

namespace Game {

// Sound sources that follow an object: a copy of a source's object becomes a child of the object, at its origin.
class AudioSourceControl {
public:
    // The copy's source, not yet playing; none without a source or while the listener volume is 0.
    static eng::AudioSource* CreateAudioSource(const eng::AudioSource* source, eng::GameObject& follow);
};

} // namespace Game
