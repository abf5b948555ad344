#pragma once

#include <map>

#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
}

namespace Game {

class CharacterControl;

// A fighter's own sound player (not a component: the fighter makes one with itself): one instance per sound
// template, a child of the fighter made on first use and replayed from the start afterwards.
class CharacterSoundControl {
public:
    eng::Ref<Game::CharacterControl> Character;
    std::map<const eng::AudioSource*, eng::Ref<eng::AudioSource>> AudioSourceMap;

    // Plays the template at the fighter: nothing while the listener volume is 0 or without a fighter. A known
    // instance that was destroyed is only forgotten on this call; the next call makes a new one.
    void Play(eng::AudioSource& source);
};

} // namespace Game
