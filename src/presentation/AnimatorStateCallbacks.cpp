/*
 * Gives animator states side effects: clearing hit triggers, pausing, hiding the fighter,
 * dissolving renderers and playing a sound. Configure copies designer fields into a callback, and
 * the enter, update and exit hooks then act on the animator they are handed or on components found
 * from its object upward. FadeOutRenderer carries its entry time and a done flag between hooks,
 * while Sound shares one audio source across its instances. RegisterAnimatorStateCallbacks ties
 * each type to its name.
 */
#include "presentation/AnimatorStateCallbacks.h"

#include <nlohmann/json.hpp>

#include "combat/CharacterControl.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Dissolve.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/TimeNow.h"
#include "stage/BreakObjectControl.h"

namespace Game {

namespace {

// A missing or null field leaves the member's default in place. A value of the wrong type throws
// inside get, before the assignment, so the default survives there too and only an error is
// logged.
template <class T> void ReadCallbackField(const nlohmann::ordered_json& fields, const char* name, T& out) {
    const auto it = fields.find(name);
    if (it == fields.end() || it->is_null()) return;
    try {
        out = it->get<T>();
    } catch (const nlohmann::json::exception& error) {
        eng::log::Error("animator state callback field {}: {}", name, error.what());
    }
}

// The fighter's companions sit on the fighter's object, above the model that carries the animator.
template <class T> T* FindOnOrAbove(eng::Animator& animator) {
    return animator.gameObject().GetComponentInParent<T>();
}

} // namespace

eng::Ref<eng::AudioSource> Sound::AudioSourceInstance;

void OnIdle::OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo&, int) {
    animator.ResetTrigger("Hit_back");
    animator.ResetTrigger("Hit_front");
}

void PauseOnEnd::Configure(const nlohmann::ordered_json& fields) {
    ReadCallbackField(fields, "PauseTime", PauseTime);
}

// The speed is set to 0 even when no CharacterAnimatorControl is found; this callback never
// restores it, so resuming is left to whatever PauseAnimator does with PauseTime.
void PauseOnEnd::OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo&, int) {
    animator.SetSpeed(0);
    if (auto* control = FindOnOrAbove<CharacterAnimatorControl>(animator)) control->PauseAnimator(PauseTime);
}

void HideRenderer::OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo&, int) {
    if (auto* fighter = FindOnOrAbove<CharacterControl>(animator)) fighter->SetVisible(false);
}

void HideRenderer::OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo&, int) {
    if (auto* fighter = FindOnOrAbove<CharacterControl>(animator)) fighter->SetVisible(true);
}

void FadeOutRenderer::Configure(const nlohmann::ordered_json& fields) {
    ReadCallbackField(fields, "WaitTime", WaitTime);
    ReadCallbackField(fields, "FadeoutMaterial", FadeoutMaterial);
    ReadCallbackField(fields, "FadeoutSpeed", FadeoutSpeed);
    ReadCallbackField(fields, "ExceptionName", ExceptionName);
}

void FadeOutRenderer::OnStateEnter(eng::Animator&, const eng::AnimatorStateInfo&, int) {
    EnterTime = Now();
}

// The fade starts on the first update strictly later than EnterTime + WaitTime: entered at 10 with
// a wait of 1, an update at 11 still returns and the next later one fades. IsFadeout is set before
// Fade and entering again does not clear it, so one instance fades at most once.
void FadeOutRenderer::OnStateUpdate(eng::Animator& animator, const eng::AnimatorStateInfo&, int) {
    if (IsFadeout || Now() <= EnterTime + WaitTime) return;
    IsFadeout = true;
    Fade(animator);
}

void FadeOutRenderer::Fade(eng::Animator& animator) {
    // Without a fade material the renderers keep their own materials and dissolve on those.
    const auto fade = FadeoutMaterial.empty() ? nullptr : eng::Material::Make(FadeoutMaterial, FadeoutMaterial);
    for (eng::Renderer* renderer : animator.gameObject().GetComponentsInChildren<eng::Renderer>(true)) {
        // The match is a case-sensitive substring: "Body" also spares "Body_01". The empty check
        // is needed because an empty string is found in every name, which would spare all
        // renderers.
        if (!ExceptionName.empty() && renderer->gameObject().name().find(ExceptionName) != std::string::npos) continue;
        if (fade) {
            std::vector<std::shared_ptr<eng::Material>> slots;
            for (const auto& before : renderer->sharedMaterials()) {
                // Each slot gets its own copy, since slots sharing one material would all end up
                // with the last texture set. An empty slot still gets a copy, which keeps the slot
                // count and order.
                auto copy = eng::Material::Copy(*fade);
                if (before) copy->SetMainTexture(before->mainTexture());
                slots.push_back(std::move(copy));
            }
            renderer->SetMaterials(std::move(slots));
        }
        // The new materials must be on the renderer before this point, because the restart below
        // is what makes a reused dissolve drop the old ones.
        auto* dissolve = renderer->gameObject().GetOrAddComponent<eng::Dissolve>();
        dissolve->time = 0;
        dissolve->speed = FadeoutSpeed;
        // A dissolve that ran before holds the renderer's old materials.
        dissolve->Restart();
    }
    // With an exception name set nothing is destroyed, so the spared renderers stay on their
    // object.
    if (ExceptionName.empty()) {
        if (auto* breakable = animator.gameObject().GetComponentInParent<BreakObjectControl>())
            eng::Destroy(breakable);
        else
            eng::Destroy(&animator);
    }
    animator.SetEnabled(false);
}

void Sound::Configure(const nlohmann::ordered_json& fields) {
    ReadCallbackField(fields, "AudioSourcePrefab", AudioSourcePrefab);
}

void Sound::OnStateEnter(eng::Animator&, const eng::AnimatorStateInfo&, int) {
    // A failed load, or a template without an audio source, leaves the shared reference empty, so
    // the next entry tries again with its own AudioSourcePrefab. Once a source exists, the paths
    // of other callbacks are ignored.
    if (!AudioSourceInstance) {
        const auto prefab = AudioSourcePrefab.empty() ? nullptr : eng::Resources::LoadTemplate(AudioSourcePrefab);
        eng::GameObject* made =
            prefab ? eng::Instantiate(*prefab, eng::Vector3{0, 0, 0}, eng::Quaternion::identity) : nullptr;
        AudioSourceInstance.Reset(made ? made->GetComponent<eng::AudioSource>() : nullptr);
    }
    if (eng::AudioSource* source = AudioSourceInstance.Get()) source->Play();
}

void RegisterAnimatorStateCallbacks() {
    eng::StateBehaviour::Register<OnIdle>("OnIdle");
    eng::StateBehaviour::Register<OnMove>("OnMove");
    eng::StateBehaviour::Register<PauseOnEnd>("PauseOnEnd");
    eng::StateBehaviour::Register<HideRenderer>("HideRenderer");
    eng::StateBehaviour::Register<FadeOutRenderer>("FadeOutRenderer");
    eng::StateBehaviour::Register<Sound>("Sound");
}

} // namespace Game
