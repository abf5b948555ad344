#pragma once

#include <map>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Toggle.h"

namespace Game {

// Gives a user-interface control a sound when it starts and when it is pressed. Every template has one playing
// instance, shared by all controls (_Audios); with IsInGameControl the instance moves under the persistent routine
// host so that it outlives the control, and is destroyed once it has finished.
class UISound : public eng::Component, public eng::ui::IPointerDownHandler {
public:
    eng::Ref<eng::AudioSource> SoundName_OnShow;
    eng::Ref<eng::AudioSource> SoundName_OnClick;
    bool IsInGameControl = false;
    eng::Ref<eng::ui::Button> _ListenButton;
    eng::Ref<eng::ui::Toggle> _ListenToggle;
    eng::Ref<eng::ui::EventTrigger> _EventTrigger;

    // One instance per template, shared by every control.
    static std::map<const eng::AudioSource*, eng::Ref<eng::AudioSource>> _Audios;

    std::string_view TypeName() const override { return "UISound"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;
    void OnDestroy() override;
    void OnPointerDown(eng::ui::PointerEventData& data) override;

    // Plays the click sound.
    void OnClick();
    void OnPointerClick(eng::ui::PointerEventData& data);
    // The stored instance for the template, or a new copy of the click template stored for it; none for none.
    eng::AudioSource* GetAudio(const eng::AudioSource* inAudioSource);
    // Plays the instance where it is, or (IsInGameControl) under the persistent host until it finishes.
    void PlaySound(eng::AudioSource* inAudioSource);

private:
    const eng::AudioSource* clickKey_ = nullptr;
    static eng::Routine CoPlayerSound(eng::Ref<eng::AudioSource> inAudioSource);
};
ENG_RECORD_DECLARE(UISound)
ENG_REGISTER_COMPONENT(UISound)

} // namespace Game
