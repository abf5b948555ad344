#include "lobby/ui/ButtonClickEffectControl.h"

#include "core/RunState.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game {

namespace {
// The run's local settings write the switch: a new run (RunState) starts with the effects shown.
[[maybe_unused]] const bool kEffectSwitchEndsWithTheRun =
    RunState::AtNewRun(&ButtonClickEffectControl::EffectEnable, [] { ButtonClickEffectControl::EffectEnable = true; });
} // namespace

void ButtonClickEffectControl::Awake() {
    if (!ClickAnimator) ClickAnimator.Reset(gameObject().GetComponent<eng::Animator>());
}

void ButtonClickEffectControl::OnEnable() {
    Release();
}

void ButtonClickEffectControl::OnDisable() {
    StopAllCoroutines();
    Release();
}

void ButtonClickEffectControl::OnPointerDown(eng::ui::PointerEventData& /*data*/) {
    Press();
}

void ButtonClickEffectControl::OnPointerUp(eng::ui::PointerEventData& /*data*/) {
    Release();
}

void ButtonClickEffectControl::OnPointerExit(eng::ui::PointerEventData& /*data*/) {
    Release();
}

void ButtonClickEffectControl::Press() {
    IsDown = true;
    timePressStarted = eng::Time::time();
    if (eng::Animator* animator = ClickAnimator.Get()) {
        animator->updateMode = eng::AnimatorUpdateMode::UnscaledTime;
        animator->ResetTrigger("Normal");
        animator->SetTrigger("Click");
    }
    if (!ClickEffectPrefab || !EffectEnable) return;
    if (ClickEffect) {
        ClickEffect->Play();
        return;
    }
    // The new copy is not told to play: the template's own settings decide whether it starts at once.
    eng::GameObject& source = ClickEffectPrefab->gameObject();
    eng::GameObject* copy = eng::Instantiate(source, &gameObject());
    if (!copy) return;
    copy->transform().localPosition = source.transform().localPosition;
    copy->transform().localRotation = source.transform().localRotation;
    copy->transform().localScale = source.transform().localScale;
    ClickEffect.Reset(copy->GetComponent<eng::ParticleSystem>());
}

void ButtonClickEffectControl::Release() {
    if (ClickEffect) ClickEffect->Stop();
    IsDown = false;
    if (eng::Animator* animator = ClickAnimator.Get(); animator && animator->hasController()) {
        animator->updateMode = eng::AnimatorUpdateMode::UnscaledTime;
        animator->ResetTrigger("Click");
        animator->SetTrigger("Normal");
    }
}

void ButtonClickEffectControl::Update() {
    if (!IsDown) return;
    if (eng::Time::time() - timePressStarted > CheckTime) Press();
}

void ButtonClickEffectControl::Show(float inTime) {
    // Stopping the running feedback first, outside the new routine, so that the new one is not stopped with it.
    StopAllCoroutines();
    if (gameObject().activeInHierarchy() && enabled()) StartCoroutine(CoShow(inTime));
}

eng::Routine ButtonClickEffectControl::CoShow(float inTime) {
    Press();
    co_yield eng::WaitSeconds{inTime};
    Release();
}

ENG_RECORD_DEFINE(ButtonClickEffectControl, ENG_FIELD(ClickEffectPrefab), ENG_FIELD(ClickAnimator),
                  ENG_FIELD(CheckTime))

} // namespace Game
