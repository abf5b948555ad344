#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
class GameObject;
} // namespace eng

namespace Game {

// The client's music player: one persistent object with one looping audio source for the background music.
// So far PlayBGM and one-shot sounds by name; volumes and ducking land with battle presentation. Main thread only.
class SoundControl final : public eng::Component {
public:
    // The player, made (persistent) on first use; null without an engine.
    static SoundControl* Instance();
    // Plays the named music as background music, looping; the music already playing under that name goes on
    // uninterrupted. An empty name plays nothing. True when it started the music.
    static bool PlayBGM(const std::string& inName);
    // Plays the named sound once at the object (at the origin without one): nothing for an empty name or while
    // the listener volume is 0. Headless a named sound lasts SoundClipLength seconds. The one-shot's source, or
    // null when nothing plays.
    static eng::AudioSource* PlaySound(const std::string& inName, eng::GameObject* inSource, bool ignorePause = false);
    static constexpr float SoundClipLength = 1.0f;
    // Stops the background music, when any plays.
    static void StopBGM();
    // The name of the background music that plays, empty when none.
    static std::string NowBGM();

    std::string_view TypeName() const override { return "SoundControl"; }
    bool WantsUpdate() const override { return false; }

private:
    eng::AudioSource& Source();

    eng::Ref<eng::AudioSource> bgm_;
};

} // namespace Game
