#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

namespace eng {
class GameObject;
} // namespace eng

namespace Game::Util {

// A one-shot sound object made from an audio-source template: it plays as the template says at creation and
// removes its object once the clip's length has passed in game time.
class AudioSourceControl : public eng::Component {
public:
    // The object's channel; its own audio source when not set.
    eng::Ref<eng::AudioSource> AudioSource;
    // Looping is switched off at start.
    bool CantLoop = true;

    // A copy of the template at the object's position and rotation (not attached to it) carrying a new
    // AudioSourceControl; none without a template or while the listener volume is 0. Not started here: the
    // template decides whether it plays at creation. Callers may keep it and play it again while it exists.
    static AudioSourceControl* CreateAudioSource(const eng::AudioSource* inAudioSouce, eng::GameObject& inSource);

    std::string_view TypeName() const override { return "AudioSourceControl"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;

private:
    eng::Routine CoLive();
};
ENG_RECORD_DECLARE(AudioSourceControl)
ENG_REGISTER_COMPONENT(AudioSourceControl)

} // namespace Game::Util

namespace Game {
using Util::AudioSourceControl;
}
