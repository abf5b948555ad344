#include "presentation/AudioSourceControl.h"

#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Game {

eng::AudioSource* AudioSourceControl::CreateAudioSource(const eng::AudioSource* source, eng::GameObject& follow) {
    if (!source || eng::AudioListener::volume() <= 0) return nullptr;
    eng::GameObject* copy = eng::Instantiate(source->gameObject(), &follow);
    if (!copy) return nullptr;
    copy->transform().localPosition = {};
    copy->transform().localRotation = {};
    copy->SetActive(true);
    auto* made = copy->GetComponent<eng::AudioSource>();
    if (made) made->Stop();
    return made;
}

} // namespace Game
