#include "presentation/CharacterSoundControl.h"

#include "combat/CharacterControl.h"
#include "engine/audio/AudioSource.h"

namespace Game {

void CharacterSoundControl::Play(eng::AudioSource& source) {
    if (Character) source.Play();
}

} // namespace Game
