/*
 * Spawns a copy of an audio-source template and removes it when its clip has had time to finish.
 * CreateAudioSource fills in the source and clip, which Start requires before it launches the
 * CoLive countdown.
 */
#include "presentation/AudioSourceControl.h"

#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Game::Util {

AudioSourceControl* AudioSourceControl::CreateAudioSource(const eng::AudioSource* inAudioSouce,
                                                          eng::GameObject& inSource) {
    if (!inAudioSouce || eng::AudioListener::volume() <= 0) return nullptr;
    eng::GameObject* copy =
        eng::Instantiate(inAudioSouce->gameObject(), inSource.transform().position(), inSource.transform().rotation());
    if (!copy) return nullptr;
    auto* control = copy->AddComponent<AudioSourceControl>();
    control->AudioSource.Reset(copy->GetComponent<eng::AudioSource>());
    // The clip is not a described field: copies do not carry it.
    if (control->AudioSource) control->AudioSource->clip = inAudioSouce->clip;
    return control;
}

void AudioSourceControl::Start() {
    // Covers a component that was not made by CreateAudioSource. With no source or clip there is
    // no length to wait for, so the object is removed at once.
    if (!AudioSource) AudioSource.Reset(gameObject().GetComponent<eng::AudioSource>());
    if (!AudioSource || !AudioSource->clip) {
        eng::Destroy(&gameObject());
        return;
    }
    if (CantLoop) AudioSource->loop = false;
    StartCoroutine(CoLive());
}

eng::Routine AudioSourceControl::CoLive() {
    // The length is read once, so a 2.5 s clip ends the object 2.5 s after Start, even if it was
    // played again meanwhile. The source may vanish during the wait, hence the check afterwards.
    co_yield eng::WaitSeconds{AudioSource->clip->length()};
    if (AudioSource) eng::Destroy(&AudioSource->gameObject());
}

ENG_RECORD_DEFINE(AudioSourceControl, ENG_FIELD(AudioSource), ENG_FIELD(CantLoop))

} // namespace Game::Util
