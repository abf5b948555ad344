/*
 * Plays sounds for a control through copies of its template sources, kept in a static map keyed by
 * template address. Start finds the sibling widgets, hooks the event trigger, fills the map and
 * plays the show sound. Presses and trigger clicks both end in OnClick, which gets its instance
 * from GetAudio and passes it to PlaySound. There the sound either plays in place or is handed to
 * a routine on the persistent host, which destroys the instance afterwards, so GetAudio must be
 * able to make a new one.
 */
#include "presentation/UISound.h"

#include "content/FileSystem.h"
#include "core/ui/UiRoutineHost.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Game {

std::map<const eng::AudioSource*, eng::Ref<eng::AudioSource>> UISound::_Audios;

namespace {

// A copy of the template's object; the clip is not a described field, so it is handed over by hand.
eng::AudioSource* CopyOf(eng::AudioSource& source) {
    eng::AudioSource* copy = FileSystem::InstantiateObject(&source);
    if (copy) copy->clip = source.clip;
    return copy;
}

} // namespace

void UISound::Start() {
    if (!_ListenButton) _ListenButton.Reset(gameObject().GetComponent<eng::ui::Button>());
    if (!_ListenToggle) _ListenToggle.Reset(gameObject().GetComponent<eng::ui::Toggle>());
    if (!_EventTrigger) _EventTrigger.Reset(gameObject().GetComponent<eng::ui::EventTrigger>());
    if (eng::ui::EventTrigger* trigger = _EventTrigger.Get()) {
        // The handler holds a reference, not a bare pointer, so a click after this component has
        // gone does nothing.
        eng::Ref<UISound> self(this);
        trigger->AddEntry(eng::ui::EventKind::PointerClick, [self](eng::ui::PointerEventData& data) {
            if (UISound* sound = self.Get()) sound->OnPointerClick(data);
        });
    }
    clickKey_ = SoundName_OnClick.Get();
    // A template that another control has already entered is not copied again.
    for (eng::AudioSource* source : {SoundName_OnShow.Get(), SoundName_OnClick.Get()})
        if (source && !_Audios.contains(source)) _Audios[source].Reset(CopyOf(*source));
    if (eng::AudioSource* show = SoundName_OnShow.Get())
        if (eng::AudioSource* instance = _Audios[show].Get()) PlaySound(instance);
}

void UISound::OnDestroy() {
    // Keyed by the template remembered at start: a template inside the control may already be gone here.
    if (const eng::AudioSource* click = SoundName_OnClick.Get() ? SoundName_OnClick.Get() : clickKey_)
        _Audios.erase(click);
}

void UISound::OnPointerDown(eng::ui::PointerEventData&) {
    OnClick();
}

void UISound::OnPointerClick(eng::ui::PointerEventData&) {
    OnClick();
}

void UISound::OnClick() {
    if (eng::AudioSource* instance = GetAudio(SoundName_OnClick.Get())) PlaySound(instance);
}

eng::AudioSource* UISound::GetAudio(const eng::AudioSource* inAudioSource) {
    if (!inAudioSource) return nullptr;
    eng::Ref<eng::AudioSource>& stored = _Audios[inAudioSource];
    // The stored reference is empty when the template is new to the map or its last instance was
    // destroyed after playing in game.
    if (!stored && SoundName_OnClick) stored.Reset(CopyOf(*SoundName_OnClick));
    return stored.Get();
}

void UISound::PlaySound(eng::AudioSource* inAudioSource) {
    if (!inAudioSource) return;
    if (!IsInGameControl) {
        inAudioSource->Play();
        return;
    }
    UiRoutineHost::Start(CoPlayerSound(eng::Ref<eng::AudioSource>(inAudioSource)));
}

// Static and given only the instance, so it does not depend on the control that started it.
eng::Routine UISound::CoPlayerSound(eng::Ref<eng::AudioSource> inAudioSource) {
    if (!inAudioSource) co_return;
    inAudioSource->gameObject().SetParent(&UiRoutineHost::Get().gameObject(), false);
    inAudioSource->Play();
    while (true) {
        co_yield eng::WaitEndOfFrame{};
        eng::AudioSource* instance = inAudioSource.Get();
        // Clicks during playback start further routines on the same instance; one that finds it
        // already destroyed simply ends.
        if (!instance) co_return;
        if (!instance->isPlaying()) {
            eng::Destroy(&instance->gameObject());
            co_return;
        }
    }
}

ENG_RECORD_DEFINE(UISound, ENG_FIELD(SoundName_OnShow), ENG_FIELD(SoundName_OnClick), ENG_FIELD(IsInGameControl),
                  ENG_FIELD(_ListenButton), ENG_FIELD(_ListenToggle), ENG_FIELD(_EventTrigger))

} // namespace Game
