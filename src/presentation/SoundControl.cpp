#include "presentation/SoundControl.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Game {

namespace {
// Headless there is no decoded music: a clip of this length stands for any named music, looping.
constexpr float kBgmClipLength = 180.0f;

eng::Ref<SoundControl>& Stored() {
    static eng::Ref<SoundControl> instance;
    return instance;
}
} // namespace

SoundControl* SoundControl::Instance() {
    if (SoundControl* existing = Stored().Get()) return existing;
    eng::Engine* engine = eng::Engine::TryCurrent();
    if (!engine) return nullptr;
    eng::GameObject* object = eng::GameObject::Create("SoundControl");
    engine->MakePersistent(object);
    auto* control = object->AddComponent<SoundControl>();
    Stored().Reset(control);
    return control;
}

eng::AudioSource& SoundControl::Source() {
    if (!bgm_) {
        auto* source = gameObject().AddComponent<eng::AudioSource>();
        source->playOnAwake = false;
        source->loop = true;
        bgm_.Reset(source);
    }
    return *bgm_;
}

bool SoundControl::PlayBGM(const std::string& inName) {
    if (inName.empty()) return false;
    SoundControl* control = Instance();
    if (!control) return false;
    eng::AudioSource& source = control->Source();
    if (source.clip && source.clip->name() == inName && source.isPlaying()) return false;
    source.clip = eng::AudioClip::Make(inName, kBgmClipLength);
    source.loop = true;
    source.Play();
    eng::log::Info("music: {}", inName);
    return true;
}

eng::AudioSource* SoundControl::PlaySound(const std::string& inName, eng::GameObject* inSource, bool ignorePause) {
    if (inName.empty() || eng::AudioListener::volume() <= 0 || !eng::Engine::TryCurrent()) return nullptr;
    const eng::Vector3 at = inSource ? inSource->transform().position() : eng::Vector3{};
    eng::AudioSource* source = eng::AudioSource::PlayClipAtPoint(eng::AudioClip::Make(inName, SoundClipLength), at);
    if (source) source->ignoreListenerPause = ignorePause;
    return source;
}

void SoundControl::StopBGM() {
    SoundControl* control = Stored().Get();
    if (control && control->bgm_ && control->bgm_->isPlaying()) control->bgm_->Stop();
}

std::string SoundControl::NowBGM() {
    SoundControl* control = Stored().Get();
    if (!control || !control->bgm_ || !control->bgm_->clip || !control->bgm_->isPlaying()) return {};
    return control->bgm_->clip->name();
}

} // namespace Game
