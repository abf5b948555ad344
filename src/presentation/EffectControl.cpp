/*
 * Creates effects from templates, places them on objects or bones, plays them and puts them away.
 * The static functions make or reuse an effect; StartEffect then runs its timer, camera shake,
 * bone placement and sound. DestoryEffect stops it and, after a delay, CoDestroy hides it for
 * reuse by its missile or character, or destroys it if it has no such owner. Every start and every
 * put-away raises startStamp_, so a routine left over from an earlier one sees a different number
 * and leaves the effect alone.
 */
#include "presentation/EffectControl.h"

#include <algorithm>

#include "combat/CharacterControl.h"
#include "combat/CharacterDamageControl.h"
#include "combat/MissileControl.h"
#include "content/FileSystem.h"
#include "content/PrefabCacheControl.h"
#include "core/CustomSetting.h"
#include "core/ui/UiAssetLoader.h"
#include "core/ui/UiRoutineHost.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UIAnimation.h"
#include "presentation/GameCameraControl.h"
#include "presentation/SoundControl.h"
#include "presentation/XMotionTrail.h"
#include "stage/BattleStageControl.h"

namespace Game {

namespace {

bool EffectsOn() {
    return CustomSetting().IsShowEffect();
}

// The first object of that name among the root and its shown descendants, in hierarchy order, outside `skip`'s
// own subtree (the effect never binds to itself).
eng::GameObject* FindShownBone(eng::GameObject& root, const std::string& name, const eng::GameObject* skip) {
    eng::GameObject* found = nullptr;
    root.Walk(
        [&](eng::GameObject& g) {
            // After a match every further object is turned away, so the first one in walk order is
            // kept.
            if (found || &g == skip) return false;
            if (g.name() == name) {
                found = &g;
                return false;
            }
            return true;
        },
        false);
    return found;
}

template <class T> std::vector<eng::Ref<T>> RefsInTree(eng::GameObject& root) {
    std::vector<eng::Ref<T>> refs;
    for (T* found : root.GetComponentsInChildren<T>(true))
        refs.emplace_back(found);
    return refs;
}

// An effect must stand in a cache only once; listed twice, it could be handed out for a second hit
// while still playing the first.
template <class T> void AppendOnce(std::vector<eng::Ref<T>>& cache, T* item) {
    if (std::none_of(cache.begin(), cache.end(), [item](const eng::Ref<T>& e) { return e.Get() == item; }))
        cache.emplace_back(item);
}

} // namespace

// ---- collected children ----

const std::vector<eng::Ref<eng::ParticleSystem>>& EffectControl::ParticleSystems() {
    // AudioSources fills all four lists in one go, so whichever list is asked for first triggers
    // the collecting.
    if (!collected_) AudioSources();
    return particleSystems_;
}

const std::vector<eng::Ref<XMotionTrail>>& EffectControl::XMotionTrails() {
    if (!collected_) AudioSources();
    return motionTrails_;
}

const std::vector<eng::Ref<eng::ui::UIAnimation>>& EffectControl::AllAnimations() {
    if (!collected_) AudioSources();
    return animations_;
}

const std::vector<eng::Ref<eng::AudioSource>>& EffectControl::AudioSources() {
    if (!collected_) {
        // The tree is searched once per effect. Children added afterwards are not in the lists,
        // and children destroyed since are skipped by the null checks of the callers.
        collected_ = true;
        particleSystems_ = RefsInTree<eng::ParticleSystem>(gameObject());
        motionTrails_ = RefsInTree<XMotionTrail>(gameObject());
        animations_ = RefsInTree<eng::ui::UIAnimation>(gameObject());
        audioSources_ = RefsInTree<eng::AudioSource>(gameObject());
    }
    return audioSources_;
}

// ---- one effect ----

void EffectControl::Start() {
    // The scale is recorded before anything plays, so StopEffect has a value to return to.
    RecordDefaultScale();
    // Destroyed before its first frame: it does not start any more.
    if (!destroyPending_) StartEffect();
}

// Only the first call stores the scale. ScaleParticle also calls this before it changes the scale,
// so the stored value is the unscaled one even when scaling comes before Start.
void EffectControl::RecordDefaultScale() {
    if (!_DefaultScale) _DefaultScale = std::make_shared<Util::Wrapper<eng::Vector3>>(transform().localScale);
}

void EffectControl::StartEffect() {
    // Example: a start with stamp 1 and a life of 2 seconds is restarted after 1 second with stamp
    // 2. The first timer wakes at 2 seconds, finds 2 instead of 1 and does nothing; the second
    // ends the effect at 3 seconds.
    const int stamp = ++startStamp_;
    destroyPending_ = false;
    // The timer runs on the routine host and not on this component, so StopAllCoroutines in
    // StopEffect does not end it; the stamp is what makes it void. A life time of 0 or less means
    // no timer, and the effect stays until someone else ends it.
    if (LiveTime > 0) UiRoutineHost::Start(CoLiveTime(eng::Ref<EffectControl>(this), stamp, LiveTime));
    BattleStageControl* stage = BattleStageControl::Instance();
    if (stage && stage->GameCameraControl && CameraShakeSetting.ShakePeriod > 0 && gameObject().activeInHierarchy())
        StartCoroutine(CoShake());
    // The order matters: binding may make a bone the new parent, and ProcessCreateOnBone then
    // searches from that bone instead of the former parent.
    ProcessBindBone();
    ProcessCreateOnBone();
    if (!Sound.empty()) SoundControl::PlaySound(Sound, &gameObject());
}

eng::Routine EffectControl::CoShake() {
    co_yield eng::WaitSeconds{CameraShakeTime};
    // The stage is looked up again after the wait, since the battle may have ended meanwhile.
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!stage) co_return;
    if (GameCameraControl* camera = stage->GameCameraControl.Get())
        camera->StartShake(CameraShakeSetting.Vector, CameraShakeSetting.Frequency, CameraShakeSetting.ShakePeriod);
}

eng::Routine EffectControl::CoLiveTime(eng::Ref<EffectControl> effect, int stamp, float seconds) {
    co_yield eng::WaitSeconds{seconds};
    // A start that was followed by another (a cache handed the effect out again) no longer owns the effect.
    if (EffectControl* e = effect.Get(); e && e->startStamp_ == stamp) DestoryEffect(e);
}

// For an effect taken back from a cache. The object has to be active before this call, because
// audio is played only on active sources and the camera shake only starts in an active hierarchy.
void EffectControl::RestartEffect() {
    RestartChild();
    StartEffect();
}

void EffectControl::RestartChild() {
    for (const auto& system : ParticleSystems())
        if (eng::ParticleSystem* p = system.Get()) p->Play(false);
    for (const auto& trail : XMotionTrails())
        if (XMotionTrail* t = trail.Get()) t->m_turnOn = true;
    for (const auto& animation : AllAnimations())
        if (eng::ui::UIAnimation* a = animation.Get()) a->Play();
    for (const auto& audio : AudioSources()) {
        eng::AudioSource* a = audio.Get();
        if (!a) continue;
        // Takes back the mute of StopAudio, which would otherwise keep a reused effect silent.
        a->mute = false;
        if (a->clip && a->isActiveAndEnabled()) a->Play();
    }
}

void EffectControl::StopChild() {
    for (const auto& system : ParticleSystems())
        if (eng::ParticleSystem* p = system.Get()) p->Stop(false);
    for (const auto& trail : XMotionTrails())
        if (XMotionTrail* t = trail.Get()) t->m_turnOn = false;
    for (const auto& animation : AllAnimations())
        if (eng::ui::UIAnimation* a = animation.Get()) a->Stop();
}

// Mutes the sources instead of stopping them; RestartChild unmutes them.
void EffectControl::StopAudio() {
    for (const auto& audio : AudioSources())
        if (eng::AudioSource* a = audio.Get()) a->mute = true;
}

void EffectControl::StopEffect() {
    // Only effects tied to a missile or a hit character have their children stopped here. Others,
    // collect effects among them, play on until CoDestroy hides or destroys them.
    if (m_ExplosionMissile || m_OwnerMissile || m_HitOwnerCharacter) StopChild();
    if (_DefaultScale) {
        transform().localScale = _DefaultScale->Wrapped;
        // Ends a camera shake that is still waiting for its CameraShakeTime.
        StopAllCoroutines();
    }
}

void EffectControl::ScaleParticle(float inEffectScale, float inModelScale) {
    RecordDefaultScale();
    // The effect scale takes precedence over the model scale, and with neither flag the size is
    // left alone. Both multiply the recorded scale and not the current one, so repeated calls do
    // not add up: a default of 2 at scale 1.5 gives 3 every time.
    if (IsFollowByEffectScale)
        transform().localScale = _DefaultScale->Wrapped * inEffectScale;
    else if (IsScaleByModel)
        transform().localScale = _DefaultScale->Wrapped * inModelScale;
}

void EffectControl::SetExplosionCache(MissileControl* inMissile) {
    // Marks the effect as the missile's, so CoDestroy puts it in that missile's explosion cache
    // instead of destroying it.
    m_ExplosionMissile.Reset(inMissile);
}

void EffectControl::SetHitCharacterCache(CharacterDamageControl* inCharacter) {
    m_HitOwnerCharacter.Reset(inCharacter);
}

void EffectControl::ProcessBindBone() {
    eng::GameObject* parent = gameObject().parent();
    if (!parent) return;
    // A bone name rules out the height placement below, even when no shown bone of that name is
    // found; the effect then stays where it is.
    if (!BindBoneName.empty()) {
        if (eng::GameObject* bone = FindShownBone(*parent, BindBoneName, &gameObject())) {
            gameObject().SetParent(bone, false);
            transform().localPosition = {};
            transform().localRotation = eng::Quaternion::identity;
        }
        return;
    }
    if (BindHPBarHeight)
        if (const auto* fighter = parent->GetComponent<CharacterControl>())
            transform().localPosition = {0, 0.75f * fighter->BloodUIHeight, 0};
}

void EffectControl::ProcessCreateOnBone() {
    eng::GameObject* parent = gameObject().parent();
    if (CreateOnBoneName.empty() || !parent) return;
    eng::GameObject* bone = FindShownBone(*parent, CreateOnBoneName, &gameObject());
    if (!bone) return;
    // Takes over the bone's position without becoming its child, so the effect does not follow the
    // bone's later movement.
    transform().SetPosition(bone->transform().position());
    if (IsRefrenceBoneRotation)
        transform().SetRotation(bone->transform().rotation() * eng::Quaternion::Euler(RefrenceBoneRotation));
    // The position has just been set anew from the bone, so the shift does not pile up when the
    // effect is restarted.
    transform().localPosition += ShiftPosition;
}

void EffectControl::PlaceOn(eng::GameObject& target, bool bind) {
    // The target is made the parent even for an unbound effect, because ProcessBindBone searches
    // below the parent and the shift is meant in the parent's space. An unbound effect is released
    // again at the end.
    gameObject().SetParent(&target, true);
    ProcessBindBone();
    transform().localPosition += ShiftPosition;
    if (!bind) gameObject().SetParent(nullptr, true);
}

// ---- the factory ----

void EffectControl::GetPrefab(const std::string& inName, const EffectCallback& inCallback) {
    // Uses a cache that already exists before asking for the instance. The callback is answered
    // with null when there is neither, so a caller waiting for an answer still gets one.
    PrefabCacheControl* cache = PrefabCacheControl::Existing();
    if (!cache) cache = PrefabCacheControl::Instance();
    if (!cache) {
        if (inCallback) inCallback(nullptr);
        return;
    }
    cache->GetEffectPrefab<EffectControl>("", inName, [inCallback](EffectControl* prefab) {
        if (inCallback) inCallback(prefab);
    });
}

void EffectControl::CreateEffect(const std::string& inEffectName, eng::Vector3 inPosition, eng::Quaternion inRotation,
                                 const EffectCallback& inCallback) {
    // The new effect is handed out only through the callback, so without one nothing is made.
    if (!inCallback) return;
    if (!EffectsOn() || inEffectName.empty()) {
        inCallback(nullptr);
        return;
    }
    BattleStageControl* stage = BattleStageControl::Instance();
    const bool inBattle = stage != nullptr;
    // Everything needed is captured by value, because the template may arrive after this function
    // has returned.
    auto made = [inCallback, inEffectName, inPosition, inRotation, inBattle](EffectControl* prefab) {
        if (!prefab) {
            if (inBattle) eng::log::Error("Effect not found! {}", inEffectName);
            inCallback(nullptr);
            return;
        }
        // Passing true has the effect setting checked once more when the template arrives; if it
        // was switched off meanwhile, the callback gets null.
        inCallback(CreateEffectByPrefab(prefab, inPosition, inRotation, true, nullptr));
    };
    // In battle the battle's template cache holds the templates; elsewhere they come from GetPrefab.
    if (stage)
        stage->GetEffectPrefab("Effect", inEffectName, made);
    else
        GetPrefab(inEffectName, made);
}

EffectControl* EffectControl::CreateEffectByPrefab(EffectControl* inPrefab, eng::Vector3 inPosition,
                                                   eng::Quaternion inRotation, eng::GameObject* inParent) {
    return CreateEffectByPrefab(inPrefab, inPosition, inRotation, true, inParent);
}

EffectControl* EffectControl::CreateEffectByPrefab(EffectControl* inPrefab, eng::Vector3 inPosition,
                                                   eng::Quaternion inRotation, bool canIgnore,
                                                   eng::GameObject* inParent) {
    // With canIgnore false the effect is made even while effects are switched off in the settings.
    if (!inPrefab || (canIgnore && !EffectsOn())) return nullptr;
    eng::GameObject* copy = FileSystem::InstantiateObject(&inPrefab->gameObject(), inPosition, inRotation);
    if (!copy) return nullptr;
    auto* effect = copy->GetComponent<EffectControl>();
    if (!effect) {
        eng::log::Error("effect {}: the copy has no effect component", inPrefab->gameObject().name());
        // A copy that cannot be returned as an effect would stay in the scene with no one to put
        // it away, so it is destroyed here.
        eng::Destroy(copy);
        return nullptr;
    }
    effect->m_Prefab.Reset(inPrefab);
    copy->SetActive(true);
    if (inParent) copy->SetParent(inParent, false);
    return effect;
}

eng::GameObject* EffectControl::CreateEffectByPrefab(const std::string& effectTemplate, eng::Vector3 position,
                                                     eng::Quaternion rotation, eng::GameObject* parent) {
    if (effectTemplate.empty()) return nullptr;
    const auto source = UiAssetLoader::LoadTemplate(effectTemplate);
    if (!source) {
        eng::log::Error("effect template {} did not load; no effect is shown", effectTemplate);
        return nullptr;
    }
    // The local source keeps the loaded template alive while the copy is made from it.
    return CreateEffectByPrefab(source.get(), position, rotation, parent);
}

eng::GameObject* EffectControl::CreateEffectByPrefab(const eng::Template* effectTemplate, eng::Vector3 position,
                                                     eng::Quaternion rotation, eng::GameObject* parent) {
    if (!effectTemplate) {
        eng::log::Warning("effect: no template to make the effect from");
        return nullptr;
    }
    eng::GameObject* effect = eng::Instantiate(*effectTemplate, parent);
    if (!effect) return nullptr;
    // Position and rotation are set as local values, so with a parent they are relative to it.
    // This overload does not look at the effect setting; CreateHitEffect checks it before calling.
    effect->transform().localPosition = position;
    effect->transform().localRotation = rotation;
    return effect;
}

void EffectControl::ProcessEffect(const std::string& inEffectName, eng::GameObject* inTarget, bool inIsBind,
                                  const ObjectCallback& inCallback) {
    auto answer = [inCallback](eng::GameObject* effect) {
        if (inCallback) inCallback(effect);
    };
    if (!EffectsOn() || inEffectName.empty() || !inTarget) {
        answer(nullptr);
        return;
    }
    // The target is held as a reference and not a raw pointer, since it may be destroyed before
    // the effect arrives. The effect is then left unattached at the position read here.
    eng::Ref<eng::GameObject> target(inTarget);
    CreateEffect(inEffectName, inTarget->transform().position(), inTarget->transform().rotation(),
                 [target, inIsBind, answer, inEffectName](EffectControl* effect) {
                     if (!effect) {
                         answer(nullptr);
                         return;
                     }
                     effect->gameObject().SetName(inEffectName);
                     if (eng::GameObject* on = target.Get()) effect->PlaceOn(*on, inIsBind);
                     answer(&effect->gameObject());
                 });
}

eng::GameObject* EffectControl::ProcessEffectByPrefab(EffectControl* inPrefab, eng::GameObject* inTarget,
                                                      bool inIsBind) {
    if (!inTarget) return nullptr;
    // This overload passes canIgnore as true, so null comes back when effects are switched off as
    // well as for a missing prefab.
    EffectControl* effect =
        CreateEffectByPrefab(inPrefab, inTarget->transform().position(), inTarget->transform().rotation(), nullptr);
    if (!effect) return nullptr;
    effect->PlaceOn(*inTarget, inIsBind);
    return &effect->gameObject();
}

eng::GameObject* EffectControl::ProcessEffectByPrefab(const eng::Template* effectTemplate, eng::GameObject* inTarget,
                                                      bool inIsBind) {
    if (!effectTemplate || !inTarget || !EffectsOn()) return nullptr;
    eng::GameObject* object = FileSystem::InstantiateObject(effectTemplate, inTarget->transform().position(),
                                                            inTarget->transform().rotation());
    if (!object) return nullptr;
    // An object without an EffectControl has no bone or shift settings to apply, so it is just
    // attached to the target when binding is asked for.
    if (auto* effect = object->GetComponent<EffectControl>())
        effect->PlaceOn(*inTarget, inIsBind);
    else if (inIsBind)
        object->SetParent(inTarget, true);
    return object;
}

EffectControl* EffectControl::CreateHitEffect(const std::string& inPrefab, eng::Vector3 inPosition,
                                              eng::Quaternion inRotation, CharacterControl& inCharacter) {
    CharacterDamageControl* damage = inCharacter.CharacterDamageControl.Get();
    if (damage) {
        auto& cache = damage->CacheHitEffects;
        while (!cache.empty()) {
            EffectControl* cached = cache.back().Get();
            // The entry is removed before use, so an effect that is playing is not in the cache;
            // CoDestroy adds it again. References to destroyed effects are dropped on the way.
            cache.pop_back();
            if (!cached) continue;
            cached->transform().SetPosition(inPosition);
            cached->transform().SetRotation(inRotation);
            cached->gameObject().SetActive(true);
            cached->RestartEffect();
            return cached;
        }
    }
    if (!EffectsOn()) return nullptr;
    eng::GameObject* object = CreateEffectByPrefab(inPrefab, inPosition, inRotation, nullptr);
    auto* effect = object ? object->GetComponent<EffectControl>() : nullptr;
    if (!effect) return nullptr;
    effect->ScaleParticle(inCharacter.ParticleScale(), inCharacter.ModelScale);
    // This owner is what brings the effect back into CacheHitEffects later. For a character
    // without a damage control it stays empty and CoDestroy destroys the effect.
    effect->SetHitCharacterCache(damage);
    return effect;
}

void EffectControl::CreateCollectSkillEffect(const std::string& inEffectName, CharacterControl& inCharacterControl,
                                             const ObjectCallback& inCallback) {
    if (inEffectName.empty()) {
        if (inCallback) inCallback(nullptr);
        return;
    }
    CharacterDamageControl* damage = inCharacterControl.CharacterDamageControl.Get();
    if (damage) {
        // Each fighter keeps one effect per name. Showing it again restarts that one, which also
        // raises its stamp and so cancels a put-away still waiting from the last collect.
        auto known = damage->CacheCollectSkillEffectMap.find(inEffectName);
        if (known != damage->CacheCollectSkillEffectMap.end()) {
            if (EffectControl* effect = known->second.Get()) {
                effect->gameObject().SetActive(true);
                effect->RestartEffect();
                return;
            }
        }
    }
    eng::Ref<CharacterControl> fighter(&inCharacterControl);
    eng::Ref<CharacterDamageControl> owner(damage);
    const eng::Transform& at = inCharacterControl.transform();
    CreateEffect(inEffectName, at.position(), at.rotation(), [fighter, owner, inEffectName](EffectControl* effect) {
        if (!effect) return;
        CharacterControl* on = fighter.Get();
        // The fighter may be gone by the time the template arrives; the effect then has nothing to
        // sit on and is destroyed.
        if (!on) {
            eng::Destroy(&effect->gameObject());
            return;
        }
        effect->gameObject().SetParent(&on->gameObject(), true);
        effect->ProcessBindBone();
        // With this owner set, CoDestroy only hides the effect, and the map entry below lets the
        // next collect step of that name find it.
        effect->m_CollectOwnerCharacter = owner;
        if (CharacterDamageControl* damageOwner = owner.Get())
            damageOwner->CacheCollectSkillEffectMap[inEffectName].Reset(effect);
    });
}

void EffectControl::DestoryEffect(EffectControl* inEffectControl) {
    if (!inEffectControl) return;
    // Stopping comes first, so the scale is back at its default before the effect is put away.
    inEffectControl->StopEffect();
    if (!inEffectControl->DestroyEffect.empty()) {
        // The place is read now, because the effect may have moved or been destroyed by the time
        // the follow-up's template arrives.
        const eng::Vector3 position = inEffectControl->transform().position();
        const eng::Quaternion rotation = inEffectControl->transform().rotation();
        GetPrefab(inEffectControl->DestroyEffect, [position, rotation](EffectControl* prefab) {
            if (prefab) FileSystem::InstantiateObject(&prefab->gameObject(), position, rotation);
        });
    }
    inEffectControl->IsWaitForDestory = true;
    // Keeps Start from playing an effect that was put away before its first frame; StartEffect
    // clears the mark when the effect is used again.
    inEffectControl->destroyPending_ = true;
    // A new stamp: a life-time routine still waiting on this effect's last start no longer acts on it.
    const int stamp = ++inEffectControl->startStamp_;
    // Runs on the routine host, so the wait does not depend on the effect's own object staying
    // active.
    UiRoutineHost::Start(CoDestroy(eng::Ref<EffectControl>(inEffectControl), stamp));
}

eng::Routine EffectControl::CoDestroy(eng::Ref<EffectControl> effect, int stamp) {
    co_yield eng::WaitSeconds{DestroyDelay};
    EffectControl* e = effect.Get();
    // Gone, or started again meanwhile (a collect skill shows its effect again): nothing to put away.
    if (!e || e->startStamp_ != stamp) co_return;
    e->destroyPending_ = false;
    // The owners are tried in order: missile, hit character, collecting character. An owner
    // destroyed during the delay reads as null, so its effect falls through to the last branch and
    // is destroyed instead of staying hidden for good.
    if (MissileControl* missile = e->m_ExplosionMissile.Get()) {
        AppendOnce(missile->CacheExplosionEffects, e);
        e->gameObject().SetActive(false);
    } else if (CharacterDamageControl* hitOwner = e->m_HitOwnerCharacter.Get()) {
        AppendOnce(hitOwner->CacheHitEffects, e);
        e->gameObject().SetActive(false);
    } else if (e->m_CollectOwnerCharacter) {
        // Nothing is added to a cache here, since CacheCollectSkillEffectMap has held the effect
        // since it was created.
        e->gameObject().SetActive(false);
    } else {
        eng::Destroy(&e->gameObject());
    }
}

ENG_RECORD_DEFINE(EffectControl, ENG_FIELD(LiveTime), ENG_FIELD(BindBoneName), ENG_FIELD(ShiftPosition),
                  ENG_FIELD(Sound), ENG_FIELD(BindHPBarHeight), ENG_FIELD(CameraShakeSetting),
                  ENG_FIELD(CameraShakeTime), ENG_FIELD(CreateOnBoneName), ENG_FIELD(IsRefrenceBoneRotation),
                  ENG_FIELD(RefrenceBoneRotation), ENG_FIELD(IsScaleByModel), ENG_FIELD(IsFollowByEffectScale),
                  ENG_FIELD(DestroyEffect))

} // namespace Game
