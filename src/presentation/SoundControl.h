#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace eng {
class AudioClip;
class AudioSource;
class GameObject;
class Template;
} // namespace eng

namespace Game {

class CharacterControl;

// The sound service of the current scene: one looping music channel (its own audio source), a looping story-music
// channel that pauses the music while it plays, two voice channels (0 and 1) and a pool of positional effect
// channels lent to the object making a sound and taken back when the clip has ended. Clips come from "Sound/" and
// are cached by name; an effect clip is not restarted within ReplayGuardSeconds of unscaled time. Made on first use
// under the scene's main camera (at the scene root without one) and anew in every scene; every play request is
// refused until initialisation has built the channels (music is remembered and played then). Main thread only.
class SoundControl final : public eng::Component {
public:
    using ClipCallback = std::function<void(std::shared_ptr<eng::AudioClip>)>;
    using SourceCallback = std::function<void(eng::AudioSource*)>;
    // Called with the line's length in seconds and its voice channel once it speaks, or (0, none) when it does not.
    using DialogCallback = std::function<void(float, eng::AudioSource*)>;

    static constexpr float ReplayGuardSeconds = 0.02f;
    static constexpr const char* SoundFolder = "Sound/";
    static constexpr const char* AudioSourceTemplate = "AudioSource";

    // The service of the current scene: the registered one, else one already in the scene, else a new object
    // "SoundControl" whose initialisation has begun. Null without an engine.
    static SoundControl* Instance();
    // The registered service, never made.
    static SoundControl* Existing();

    // Remembers the name; once ready plays it as the music (a music already playing under that name goes on). True
    // when ready.
    static bool PlayBGM(const std::string& inBGM);
    // Stops the music channel when it plays.
    static void StopBGM();
    // The name of the music that plays, empty when none.
    static std::string NowBGM();
    // Plays the named story music (looping) and pauses the music meanwhile; nothing before ready or while the
    // listener volume is 0.
    static void PlayDialogBGM(const std::string& inBGM);
    // Speaks the named line on voice channel 0 or 1; the callback (may be empty) hears (length, channel) when it
    // speaks, (0, none) otherwise.
    static void PlayDialogSound(const std::string& inSound, int inIndex, const DialogCallback& inCallback);
    // Stops both voice channels (a line still loading is not cancelled).
    static void StopDialogSound();
    // Plays an effect sound on a free effect channel at the object (the service without one); nothing for an empty
    // name or none, before ready or while the listener volume is 0. IgnoreTimePause lifts the replay guard.
    static void PlaySound(const std::string& inSoundName, eng::GameObject* inSouceObject, bool IgnoreTimePause = false);
    static void PlaySound(std::shared_ptr<eng::AudioClip> inSound, eng::GameObject* inSouceObject,
                          bool IgnoreTimePause = false);
    // Sets the music and story-music volumes from the build and player settings.
    static void UpdateBGMVolumn();

    // The fighter's sound template "Sound/<name>" through its own sound player, else the named effect sound at it.
    eng::Routine CoPlayCharacterSound(std::string inSoundName, eng::Ref<Game::CharacterControl> inCharacter);
    // Builds every channel again.
    void InitSound();
    // The clip "Sound/<name>", cached by name.
    eng::Routine GetAudioClipPrefab(std::string inName, ClipCallback inCallback);
    // The audio channel of the template "Sound/<name>" (a parked, never-playing copy), or none.
    eng::Routine GetAudioSourcePrefab(std::string inName, SourceCallback inCallback);
    // Returns a lent effect channel to the pool once its clip's unscaled time is up (at once when hidden or idle).
    eng::Routine RecoverAudioSource(eng::Ref<eng::AudioSource> inAudioSource);

    bool Ready = false;
    eng::Ref<eng::AudioSource> BGM;
    std::string CurrentBGMName;
    eng::Ref<eng::AudioSource> DialogBGM;
    std::vector<eng::Ref<eng::AudioSource>> DialogSounds;
    std::map<std::string, std::shared_ptr<eng::AudioClip>, std::less<>> SoundPrefabMap;
    std::vector<eng::Ref<eng::AudioSource>> AudioSourceList;
    std::map<std::string, double, std::less<>> SoundPlayTimeMap;
    std::vector<std::string> LoadingList;

    std::string_view TypeName() const override { return "SoundControl"; }
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    eng::Routine CoInitSound();
    eng::Routine CoPlayBGM(std::string inBGM);
    eng::Routine CoPlayDialogBGM(std::string inBGM);
    eng::Routine CoPlayDialogSound(std::string inSound, int inIndex, DialogCallback inCallback);
    eng::Routine CoPlaySound(std::string inSoundName, eng::Ref<eng::GameObject> inSouceObject, bool IgnoreTimePause);
    eng::Routine CoPlaySound(std::shared_ptr<eng::AudioClip> inSound, eng::Ref<eng::GameObject> inSouceObject,
                             bool IgnoreTimePause);
    // The cached clip of that name, or none: routines take it without waiting a frame.
    std::shared_ptr<eng::AudioClip> CachedClip(const std::string& inName) const;
    // The music channel: the service's own audio source, added when missing.
    eng::AudioSource& MusicChannel();
    // A copy of the channel template, configured while still parked (so it never plays at creation), then moved.
    eng::AudioSource* CopyChannel(eng::AudioSource& from, eng::GameObject* parent);
    // The inactive object under the service that holds the parked template copies.
    eng::GameObject& Holder();
    void BuildChannels(eng::AudioSource& channelTemplate);

    eng::Ref<eng::GameObject> holder_;
    // Counts pool builds: a channel lent from an earlier pool is not taken into a new one.
    int poolGeneration_ = 0;
    std::map<const eng::Template*, eng::Ref<eng::AudioSource>> parked_;
    std::map<const eng::AudioSource*, double> lentAt_;
};

} // namespace Game
