#pragma once

#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
}

namespace Game {

class CharacterControl;

// A fighter's own sound player (not a component: the fighter makes one with itself). So far its fighter and
// playing a source; the fighter's voices and effect sounds land with battle presentation.
class CharacterSoundControl {
public:
    eng::Ref<Game::CharacterControl> Character;

    // Plays the source when the fighter still exists.
    void Play(eng::AudioSource& source);
};

} // namespace Game
