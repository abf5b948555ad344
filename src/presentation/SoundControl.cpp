/*
 * Plays music, voice lines and effect sounds through channels that one registered service owns.
 * The static calls look the service up and start a routine on it; the routine takes a clip from
 * the cache or loads it, then sets it on a channel. Initialisation has to build the channels and
 * set Ready before requests are accepted. Effect channels circulate: CoPlaySound takes one from
 * the front of AudioSourceList and RecoverAudioSource puts it back at the end. Because objects can
 * be destroyed while a routine waits, channels are held as Refs and tested again afterwards.
 */
#include "presentation/SoundControl.h"

#include <algorithm>

#include "combat/CharacterControl.h"
#include "content/FileSystem.h"
#include "core/CustomSetting.h"
#include "core/MiscSetting.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/storage/StoredSettings.h"
#include "presentation/CharacterSoundControl.h"

namespace Game {

namespace {

eng::Ref<SoundControl>& Stored() {
    static eng::Ref<SoundControl> instance;
    return instance;
}

// The service only when it can take a play request: made, ready and the listener not silenced.
SoundControl* Playable() {
    // Instance() may make the service here, so a request that is refused for want of Ready can
    // still be the one that sets initialisation going.
    SoundControl* control = SoundControl::Instance();
    if (!control || !control->Ready || eng::AudioListener::volume() <= 0) return nullptr;
    return control;
}

// The build's level scaled by the player's: 0.5 and 0.8 give a channel volume of 0.4.
float MusicVolume() {
    return MiscSetting::Instance().BGMVolume * CustomSetting().BGMVolume();
}

float StoryMusicVolume() {
    return MiscSetting::Instance().DialogBGMVolume * CustomSetting().BGMVolume();
}

bool Holds(const eng::AudioSource& channel, const std::string& name) {
    return channel.clip && channel.clip->name() == name;
}

} // namespace

SoundControl* SoundControl::Existing() {
    return Stored().Get();
}

SoundControl* SoundControl::Instance() {
    if (SoundControl* existing = Stored().Get()) return existing;
    eng::Engine* engine = eng::Engine::TryCurrent();
    if (!engine) return nullptr;
    SoundControl* control = engine->FindObjectOfType<SoundControl>();
    if (!control) control = eng::GameObject::Create("SoundControl")->AddComponent<SoundControl>();
    // Registered before InitSound because initialisation ends in PlayBGM, which calls Instance()
    // again; that call has to find this object rather than begin another initialisation.
    Stored().Reset(control);
    control->InitSound();
    return control;
}

void SoundControl::InitSound() {
    StartCoroutine(CoInitSound());
}

eng::AudioSource& SoundControl::MusicChannel() {
    // An audio source already on the object is adopted with its own playOnAwake setting; only one
    // added here has it switched off.
    if (!BGM) {
        auto* own = gameObject().GetComponent<eng::AudioSource>();
        if (!own) {
            own = gameObject().AddComponent<eng::AudioSource>();
            own->playOnAwake = false;
        }
        BGM.Reset(own);
    }
    return *BGM;
}

eng::GameObject& SoundControl::Holder() {
    if (!holder_) {
        eng::GameObject* holder = eng::GameObject::Create("SoundTemplates", &gameObject());
        // Being inactive is the point of this object: a copy made beneath it is not active in the
        // hierarchy, so it cannot sound before it is configured.
        holder->SetActive(false);
        holder_.Reset(holder);
    }
    return *holder_;
}

eng::AudioSource* SoundControl::CopyChannel(eng::AudioSource& from, eng::GameObject* parent) {
    eng::GameObject* copy = eng::Instantiate(from.gameObject(), &Holder());
    auto* channel = copy ? copy->GetComponent<eng::AudioSource>() : nullptr;
    if (!channel) return nullptr;
    channel->playOnAwake = false;
    channel->clip = nullptr;
    channel->Stop();
    // The copy's own active flag has to be cleared before the move, since under an active parent
    // it would otherwise wake up. Whoever plays the channel later must activate it first.
    copy->SetActive(false);
    copy->SetParent(parent, false);
    return channel;
}

eng::Routine SoundControl::CoInitSound() {
    const MiscSetting& misc = MiscSetting::Instance();
    // A scene without a main camera still gets its sounds: the service then stays at the scene root.
    if (eng::Camera* camera = eng::Camera::main())
        gameObject().SetParent(&camera->gameObject(), false);
    else
        eng::log::Info("sound: no main camera, the sound service stays at the scene root");
    eng::AudioListener::SetVolume(eng::StoredSettings::Instance().GetFloat(CustomSetting::AudioVolumeKey, 1.0f));

    eng::AudioSource& music = MusicChannel();
    music.loop = true;
    music.volume = MusicVolume();
    // These two flags detach the music from the listener: a paused listener or a listener volume
    // of 0 silences the effects but leaves the music to its own volume.
    music.ignoreListenerPause = true;
    music.ignoreListenerVolume = true;

    // Clears what an earlier initialisation left under the service, the parked copies and the free
    // effect channels among them. The maps and lists that refer to them are emptied in the same
    // step, before the first wait. Channels lent out hang under their source objects and survive
    // this; the raised generation number tells their recovery routines that they are outdated.
    for (eng::GameObject* child : gameObject().Children())
        eng::Engine::Current().DestroyImmediate(child);
    holder_.Reset();
    parked_.clear();
    lentAt_.clear();
    AudioSourceList.clear();
    ++poolGeneration_;

    eng::AudioSource* channelTemplate = nullptr;
    // The callback writes to a local of this routine, which stays alive because the routine is
    // suspended here until the inner one has ended.
    co_yield GetAudioSourcePrefab(AudioSourceTemplate,
                                  [&channelTemplate](eng::AudioSource* found) { channelTemplate = found; });
    // Without a loadable template a plain channel is made, so initialisation goes on to build the
    // pool either way.
    if (!channelTemplate) {
        eng::GameObject* plain = eng::GameObject::Create("AudioSource(Script)", &Holder());
        channelTemplate = plain->AddComponent<eng::AudioSource>();
        channelTemplate->playOnAwake = false;
        channelTemplate->loop = false;
        channelTemplate->clip = nullptr;
    }
    // Set once on the template so that the channels copied from it below carry the same distance
    // settings.
    channelTemplate->rolloffMode = eng::AudioRolloffMode::Logarithmic;
    channelTemplate->minDistance = misc.Audio3DMin;
    channelTemplate->maxDistance = misc.Audio3DMax;
    BuildChannels(*channelTemplate);

    // Clips the audio system already has enter the cache under their names, which saves loading
    // them. emplace keeps an existing entry, so the first clip of a name wins.
    if (auto* engine = eng::Engine::TryCurrent())
        for (const auto& clip : engine->System<eng::AudioSystem>().Clips())
            if (clip) SoundPrefabMap.emplace(clip->name(), clip);
    // Ready must be set before the next line, because PlayBGM only remembers the name while it is
    // false. This is where music requested during initialisation starts; with no name remembered,
    // no file is requested.
    Ready = true;
    if (!(BGM && Holds(*BGM, CurrentBGMName))) PlayBGM(CurrentBGMName);
}

void SoundControl::BuildChannels(eng::AudioSource& channelTemplate) {
    const MiscSetting& misc = MiscSetting::Instance();
    // Story and voice channels become siblings of the service, not children, so the clearing of
    // children in a later initialisation spares them. That is why they are made only when missing,
    // while the effect pool is built each time.
    eng::GameObject* beside = gameObject().parent();
    if (!DialogBGM) {
        if (eng::AudioSource* story = CopyChannel(channelTemplate, beside)) {
            story->loop = true;
            story->volume = StoryMusicVolume();
            story->spatialBlend = 0;
            story->ignoreListenerPause = true;
            story->ignoreListenerVolume = true;
            DialogBGM.Reset(story);
        }
    }
    if (DialogSounds.empty()) {
        for (int i = 0; i < 2; ++i) {
            eng::AudioSource* voice = CopyChannel(channelTemplate, beside);
            if (!voice) break;
            voice->loop = false;
            voice->volume = misc.BGMVolume;
            voice->spatialBlend = 0;
            DialogSounds.emplace_back(voice);
        }
    }
    // Builds one channel more than the limit, because CoPlaySound does not lend the last one. With
    // a limit of 3 there are 4 channels and 3 can sound at once; the one left over serves as the
    // pattern for replacing a destroyed channel.
    for (int i = 0; i <= misc.AudioLimitCount; ++i) {
        eng::AudioSource* channel = CopyChannel(channelTemplate, &gameObject());
        if (!channel) break;
        channel->volume = misc.AudioVolume;
        channel->spatialBlend = misc.AudioIs3D ? 1.0f : 0.0f;
        channel->dopplerLevel = 0;
        AudioSourceList.emplace_back(channel);
    }
}

void SoundControl::OnDestroy() {
    // A service that is not the registered one leaves the registration alone, so its end does not
    // unregister the service in use.
    if (Stored().Get() != this) return;
    SoundPrefabMap.clear();
    for (const auto& channel : AudioSourceList)
        if (eng::AudioSource* c = channel.Get()) eng::Destroy(&c->gameObject());
    AudioSourceList.clear();
    Stored().Reset();
}

void SoundControl::OnApplicationPause(bool paused) {
    // The music and story channels are exempt through ignoreListenerPause.
    eng::AudioListener::SetPause(paused);
}

// ---- loading ----

std::shared_ptr<eng::AudioClip> SoundControl::CachedClip(const std::string& inName) const {
    auto cached = SoundPrefabMap.find(inName);
    return cached == SoundPrefabMap.end() ? nullptr : cached->second;
}

// The callback hears exactly one answer when the routine completes: the cached clip, the loaded
// one, or null. The name is taken by value because the routine can outlive the caller's string.
eng::Routine SoundControl::GetAudioClipPrefab(std::string inName, ClipCallback inCallback) {
    if (auto cached = SoundPrefabMap.find(inName); cached != SoundPrefabMap.end()) {
        if (inCallback) inCallback(cached->second);
        co_return;
    }
    std::shared_ptr<eng::AudioClip> found;
    if (!inName.empty())
        if (FileSystem* files = FileSystem::Instance())
            co_yield files->CoLoadAudioClipAsync(SoundFolder + inName,
                                                 [&found](std::shared_ptr<const eng::AudioClip> clip) {
                                                     found = std::const_pointer_cast<eng::AudioClip>(clip);
                                                 });
    // Only a success is cached, so a name that failed to load is tried again at the next request.
    if (found) SoundPrefabMap[inName] = found;
    if (inCallback) inCallback(found);
}

eng::Routine SoundControl::GetAudioSourcePrefab(std::string inName, SourceCallback inCallback) {
    std::shared_ptr<const eng::Template> loaded;
    if (FileSystem* files = FileSystem::Instance())
        co_yield files->CoLoadGameObjectAsync(SoundFolder + inName,
                                              [&loaded](std::shared_ptr<const eng::Template> t) { loaded = t; });
    eng::AudioSource* source = nullptr;
    if (loaded) {
        // A template is kept as one parked copy per loaded template, so callers keying on it see one channel.
        eng::Ref<eng::AudioSource>& parked = parked_[loaded.get()];
        // Also true when an earlier copy has been destroyed, in which case a new one is made. A
        // template without an audio source has its copy destroyed at once and answers null.
        if (!parked) {
            eng::GameObject* copy = eng::Instantiate(*loaded, &Holder());
            if (auto* channel = copy ? copy->GetComponent<eng::AudioSource>() : nullptr)
                parked.Reset(channel);
            else if (copy)
                eng::Engine::Current().DestroyImmediate(copy);
        }
        source = parked.Get();
    }
    if (inCallback) inCallback(source);
}

// ---- music ----

bool SoundControl::PlayBGM(const std::string& inBGM) {
    SoundControl* control = Instance();
    if (!control) return false;
    // Stored before the Ready test so that initialisation can pick it up. A false result therefore
    // does not mean the request is lost, and true means only that the routine was started, not
    // that the clip exists.
    control->CurrentBGMName = inBGM;
    if (!control->Ready) return false;
    control->StartCoroutine(control->CoPlayBGM(inBGM));
    return true;
}

eng::Routine SoundControl::CoPlayBGM(std::string inBGM) {
    eng::AudioSource& music = MusicChannel();
    music.mute = false;
    // Deactivating the story channel ends the story music, so the two do not sound together.
    if (DialogBGM) DialogBGM->gameObject().SetActive(false);
    if (music.isPlaying() && Holds(music, inBGM)) co_return;
    std::shared_ptr<eng::AudioClip> clip = CachedClip(inBGM);
    if (!clip) co_yield GetAudioClipPrefab(inBGM, [&clip](std::shared_ptr<eng::AudioClip> c) { clip = std::move(c); });
    // The channel is tested again because it may have been destroyed during the load. A missing
    // clip leaves the channel's present music untouched.
    if (!clip || !BGM) co_return;
    BGM->clip = clip;
    BGM->Play();
}

void SoundControl::StopBGM() {
    // Existing() rather than Instance(), so that stopping does not make a service just to silence
    // it.
    SoundControl* control = Existing();
    if (control && control->BGM && control->BGM->isPlaying()) control->BGM->Stop();
}

std::string SoundControl::NowBGM() {
    SoundControl* control = Existing();
    // A stopped channel keeps its clip, so the clip alone does not show that music is playing.
    if (!control || !control->BGM || !control->BGM->clip || !control->BGM->isPlaying()) return {};
    return control->BGM->clip->name();
}

void SoundControl::UpdateBGMVolumn() {
    SoundControl* control = Existing();
    if (!control) return;
    if (control->DialogBGM) control->DialogBGM->volume = StoryMusicVolume();
    if (control->BGM) control->BGM->volume = MusicVolume();
}

void SoundControl::PlayDialogBGM(const std::string& inBGM) {
    if (SoundControl* control = Playable()) control->StartCoroutine(control->CoPlayDialogBGM(inBGM));
}

eng::Routine SoundControl::CoPlayDialogBGM(std::string inBGM) {
    if (!DialogBGM) co_return;
    // The channel is created inactive and CoPlayBGM deactivates it again, so it has to be
    // activated before each play.
    DialogBGM->gameObject().SetActive(true);
    std::shared_ptr<eng::AudioClip> clip = CachedClip(inBGM);
    if (!clip) co_yield GetAudioClipPrefab(inBGM, [&clip](std::shared_ptr<eng::AudioClip> c) { clip = std::move(c); });
    if (clip && DialogBGM) {
        DialogBGM->clip = clip;
        DialogBGM->Play();
    }
    // Comes after the load, so the music plays on while the story clip is still being fetched.
    // Pause keeps its position, unlike Stop.
    MusicChannel().Pause();
}

// ---- voices ----

void SoundControl::PlayDialogSound(const std::string& inSound, int inIndex, const DialogCallback& inCallback) {
    SoundControl* control = Playable();
    if (!control) {
        // A refused request is answered at once, before this call returns, so a caller waiting for
        // the callback is not left hanging.
        if (inCallback) inCallback(0, nullptr);
        return;
    }
    control->StartCoroutine(control->CoPlayDialogSound(inSound, inIndex, inCallback));
}

eng::Routine SoundControl::CoPlayDialogSound(std::string inSound, int inIndex, DialogCallback inCallback) {
    // Each way out of this routine calls this once, with (0, none) for a failure. It refers to
    // inCallback in the routine's own frame, which lives as long as the routine.
    auto answer = [&inCallback](float length, eng::AudioSource* channel) {
        if (inCallback) inCallback(length, channel);
    };
    if (inIndex != 0 && inIndex != 1) {
        eng::log::Debug("對話 sound 最多兩個");
        answer(0, nullptr);
        co_return;
    }
    // The index was limited to 0 or 1 above, so the cast cannot meet a negative number. Index 1
    // needs two channels in the list.
    if (DialogSounds.size() < static_cast<std::size_t>(inIndex) + 1) {
        eng::log::Debug("對話 未初始化");
        answer(0, nullptr);
        co_return;
    }
    eng::Ref<eng::AudioSource> channel = DialogSounds[static_cast<std::size_t>(inIndex)];
    if (!channel) {
        answer(0, nullptr);
        co_return;
    }
    channel->gameObject().SetActive(true);
    std::shared_ptr<eng::AudioClip> clip = CachedClip(inSound);
    if (!clip)
        co_yield GetAudioClipPrefab(inSound, [&clip](std::shared_ptr<eng::AudioClip> c) { clip = std::move(c); });
    if (!clip || !channel) {
        answer(0, nullptr);
        co_return;
    }
    channel->clip = clip;
    channel->Play();
    answer(clip->length(), channel.Get());
}

void SoundControl::StopDialogSound() {
    SoundControl* control = Existing();
    if (!control) return;
    for (const auto& voice : control->DialogSounds)
        if (eng::AudioSource* v = voice.Get()) v->Stop();
}

// ---- effect sounds ----

void SoundControl::PlaySound(const std::string& inSoundName, eng::GameObject* inSouceObject, bool IgnoreTimePause) {
    // The source object travels as a Ref: if it is destroyed while the clip loads, the Ref turns
    // empty and the sound plays at the service instead.
    if (inSoundName.empty()) return;
    if (SoundControl* control = Playable())
        control->StartCoroutine(
            control->CoPlaySound(inSoundName, eng::Ref<eng::GameObject>(inSouceObject), IgnoreTimePause));
}

void SoundControl::PlaySound(std::shared_ptr<eng::AudioClip> inSound, eng::GameObject* inSouceObject,
                             bool IgnoreTimePause) {
    // A clip given directly skips LoadingList, so here only the replay guard thins out repeated
    // requests.
    if (!inSound) return;
    if (SoundControl* control = Playable())
        control->StartCoroutine(
            control->CoPlaySound(std::move(inSound), eng::Ref<eng::GameObject>(inSouceObject), IgnoreTimePause));
}

eng::Routine SoundControl::CoPlaySound(std::string inSoundName, eng::Ref<eng::GameObject> inSouceObject,
                                       bool IgnoreTimePause) {
    // LoadingList holds the names in progress, and a request for a listed name is dropped, even
    // with IgnoreTimePause. Three requests for one cached clip in frame 100 give one sound, and
    // the name is free again in frame 101.
    if (inSoundName.empty() || std::find(LoadingList.begin(), LoadingList.end(), inSoundName) != LoadingList.end())
        co_return;
    const std::int64_t requested = eng::Time::frameCount();
    LoadingList.push_back(inSoundName);
    std::shared_ptr<eng::AudioClip> clip = CachedClip(inSoundName);
    if (!clip)
        co_yield GetAudioClipPrefab(inSoundName, [&clip](std::shared_ptr<eng::AudioClip> c) { clip = std::move(c); });
    // The clip routine never waits: started here it has run by the time StartCoroutine returns.
    if (clip)
        StartCoroutine(CoPlaySound(clip, inSouceObject, IgnoreTimePause));
    else
        eng::log::Error("Sound not found! {}", inSoundName);
    // Requests for the name within the frame of this one give one sound.
    if (eng::Time::frameCount() == requested) co_yield nullptr;
    // Searched for anew because other routines may have changed the list during the waits, which
    // would invalidate an earlier iterator.
    if (auto at = std::find(LoadingList.begin(), LoadingList.end(), inSoundName); at != LoadingList.end())
        LoadingList.erase(at);
}

eng::Routine SoundControl::CoPlaySound(std::shared_ptr<eng::AudioClip> inSound, eng::Ref<eng::GameObject> inSouceObject,
                                       bool IgnoreTimePause) {
    // Lent channels can be destroyed with their source object, and free ones by other code, so
    // dead entries are dropped before the count is trusted. Below two channels the sound is
    // skipped, which keeps one in the pool for copying.
    std::erase_if(AudioSourceList, [](const eng::Ref<eng::AudioSource>& c) { return !c; });
    if (!inSound || AudioSourceList.size() < 2) co_return;
    const double now = eng::Time::unscaledTime();
    // The guard goes by clip name in unscaled time. After a play at 10.000 s a request at 10.015 s
    // is dropped and one at 10.030 s plays. A dropped request does not renew the time, so steady
    // requests cannot mute a sound for good.
    if (auto last = SoundPlayTimeMap.find(inSound->name());
        last != SoundPlayTimeMap.end() && now - last->second < ReplayGuardSeconds && !IgnoreTimePause)
        co_return;
    SoundPlayTimeMap[inSound->name()] = now;
    // Taken from the front while returned channels join the end, so the one free for longest goes
    // first.
    eng::Ref<eng::AudioSource> channel = AudioSourceList.front();
    AudioSourceList.erase(AudioSourceList.begin());
    eng::GameObject* at = inSouceObject ? inSouceObject.Get() : &gameObject();
    eng::Transform& placement = channel->transform();
    // As a child of the source object the channel follows its movement, but is also destroyed with
    // it; RecoverAudioSource deals with that case.
    channel->gameObject().SetParent(at, true);
    placement.SetPosition(at->transform().position());
    placement.SetRotation(at->transform().rotation());
    channel->clip = inSound;
    channel->gameObject().SetActive(true);
    channel->Play();
    // Must be noted before the recovery routine starts, which reads it as the start of the clip.
    lentAt_[channel.Get()] = now;
    StartCoroutine(RecoverAudioSource(channel));
}

eng::Routine SoundControl::RecoverAudioSource(eng::Ref<eng::AudioSource> inAudioSource) {
    if (!inAudioSource) co_return;
    const int generation = poolGeneration_;
    // The raw address serves only as a map key and is not dereferenced, since the channel may be
    // gone after the wait.
    const eng::AudioSource* key = inAudioSource.Get();
    const double start = lentAt_.count(key) ? lentAt_[key] : eng::Time::unscaledTime();
    // A clip of 1.5 s lent at 50.0 comes back at 51.5 unscaled, even if its source object is
    // hidden in the meantime.
    const double end = start + (inAudioSource->clip ? inAudioSource->clip->length() : 0.0f);
    if (inAudioSource->gameObject().activeInHierarchy() && inAudioSource->isPlaying())
        while (eng::Time::unscaledTime() < end)
            co_yield eng::WaitEndOfFrame{};
    lentAt_.erase(key);
    eng::AudioSource* channel = inAudioSource.Get();
    if (generation != poolGeneration_) {
        // The pool was built anew meanwhile: this channel no longer belongs to it.
        if (channel) eng::Destroy(&channel->gameObject());
        co_return;
    }
    if (!channel) {
        // The channel went with its source object: a copy of a free one takes its place.
        std::erase_if(AudioSourceList, [](const eng::Ref<eng::AudioSource>& c) { return !c; });
        if (AudioSourceList.empty()) co_return;
        // The copy takes volume and spatial settings from a pool channel that already has them, so
        // BuildChannels is not needed here. With no free channel to copy, the pool stays one
        // smaller.
        channel = CopyChannel(*AudioSourceList.front(), &gameObject());
        if (!channel) co_return;
    }
    // Moved back under the service first, so that the end of the former source object no longer
    // destroys the channel.
    channel->gameObject().SetParent(&gameObject(), true);
    channel->clip = nullptr;
    channel->Stop();
    channel->gameObject().SetActive(false);
    AudioSourceList.emplace_back(channel);
}

eng::Routine SoundControl::CoPlayCharacterSound(std::string inSoundName, eng::Ref<Game::CharacterControl> inCharacter) {
    eng::AudioSource* found = nullptr;
    co_yield GetAudioSourcePrefab(inSoundName, [&found](eng::AudioSource* s) { found = s; });
    // Resolved only after the load, as the fighter may have gone meanwhile. Nothing waits between
    // here and its use, so the plain pointer suffices.
    CharacterControl* fighter = inCharacter.Get();
    if (found && fighter && fighter->CharacterSoundControl) {
        fighter->CharacterSoundControl->Play(*found);
        co_return;
    }
    // Reached when the template, the fighter or its sound player is missing. The name is then
    // treated as a clip, with the replay guard in force, and plays at the service if the fighter
    // is gone.
    co_yield CoPlaySound(inSoundName, eng::Ref<eng::GameObject>(fighter ? &fighter->gameObject() : nullptr), false);
}

} // namespace Game
