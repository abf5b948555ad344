/*
 * Plays sounds at a fighter through one copied instance per template. The template's address is
 * the map key, so repeated plays of a template share an instance and do not overlap.
 */
#include "presentation/CharacterSoundControl.h"

#include "combat/CharacterControl.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Game {

void CharacterSoundControl::Play(eng::AudioSource& source) {
    CharacterControl* fighter = Character.Get();
    if (!fighter || eng::AudioListener::volume() <= 0) return;
    if (auto known = AudioSourceMap.find(&source); known != AudioSourceMap.end()) {
        if (eng::AudioSource* instance = known->second.Get())
            instance->Play();
        else
            AudioSourceMap.erase(known);
        return;
    }
    eng::Transform& at = fighter->transform();
    eng::GameObject* copy = eng::Instantiate(source.gameObject(), at.position(), at.rotation());
    auto* instance = copy ? copy->GetComponent<eng::AudioSource>() : nullptr;
    if (!instance) return;
    instance->clip = source.clip; // not a described field: copies do not carry it
    copy->SetParent(&fighter->gameObject(), true);
    copy->SetActive(true);
    instance->Play();
    // Stored only after the copy proved to have an audio source, so a failed copy leaves no entry
    // and the next call tries again.
    AudioSourceMap[&source].Reset(instance);
}

} // namespace Game
