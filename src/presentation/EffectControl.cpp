#include "presentation/EffectControl.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "combat/CharacterControl.h"
#include "combat/CharacterDamageControl.h"
#include "combat/MissileControl.h"
#include "content/FileSystem.h"
#include "content/PrefabCacheControl.h"
#include "core/CustomSetting.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Game {

void EffectControl::Start() {
    // An effect that a missile or fighter reuses goes back to it instead (its timer restarts at each activation).
    if (LifeTime > 0 && !ownerMissile_ && !ownerFighter_) eng::Destroy(&gameObject(), LifeTime);
}

void EffectControl::OnEnable() {
    if (ownerMissile_ || ownerFighter_) StartReturnTimer();
}

void EffectControl::OnDisable() {
    // Deactivation ends the timer's routine.
    returnTimer_ = false;
}

void EffectControl::StartReturnTimer() {
    if (returnTimer_ || LifeTime <= 0 || !gameObject().activeInHierarchy()) return;
    returnTimer_ = true;
    StartCoroutine([](EffectControl* self, float life) -> eng::Routine {
        co_yield eng::WaitSeconds{life};
        self->returnTimer_ = false;
        self->ReturnToOwner();
    }(this, LifeTime));
}

void EffectControl::ReturnToOwner() {
    if (auto* missile = static_cast<MissileControl*>(ownerMissile_.Get())) {
        gameObject().SetActive(false);
        auto& cache = missile->CacheExplosionEffects;
        if (std::find(cache.begin(), cache.end(), eng::Ref<EffectControl>(this)) == cache.end())
            cache.emplace_back(this);
        return;
    }
    auto* fighter = static_cast<CharacterControl*>(ownerFighter_.Get());
    CharacterDamageControl* damage = fighter ? fighter->CharacterDamageControl.Get() : nullptr;
    if (damage) {
        gameObject().SetActive(false);
        auto& cache = damage->CacheHitEffects;
        if (std::find(cache.begin(), cache.end(), eng::Ref<EffectControl>(this)) == cache.end())
            cache.emplace_back(this);
        return;
    }
    eng::Destroy(&gameObject());
}

void EffectControl::SetExplosionCache(MissileControl* missile) {
    ownerMissile_.Reset(missile);
    if (missile) StartReturnTimer();
}

void EffectControl::StopAudio() {
    eng::AudioSource::StopAllInTree(gameObject());
}

EffectControl* EffectControl::CreateHitEffect(const std::string& effectTemplate, eng::Vector3 position,
                                              eng::Quaternion rotation, CharacterControl& fighter) {
    if (CharacterDamageControl* damage = fighter.CharacterDamageControl.Get()) {
        auto& cache = damage->CacheHitEffects;
        for (auto it = cache.begin(); it != cache.end(); ++it) {
            EffectControl* cached = it->Get();
            if (!cached || cached->TemplatePath != effectTemplate) continue;
            cache.erase(it);
            cached->transform().SetPosition(position);
            cached->transform().SetRotation(rotation);
            cached->gameObject().SetActive(true);
            return cached;
        }
    }
    eng::GameObject* object = CreateEffectByPrefab(effectTemplate, position, rotation, nullptr);
    EffectControl* effect = object ? object->GetComponent<EffectControl>() : nullptr;
    if (!effect) return nullptr;
    effect->TemplatePath = effectTemplate;
    effect->ownerFighter_.Reset(&fighter);
    effect->StartReturnTimer();
    return effect;
}

std::string EffectControl::TemplateSound(const std::string& effectTemplate) {
    if (effectTemplate.empty()) return {};
    // Shut hit-effect gates ask this on most hits: the answer is kept for as long as the loaded template is.
    struct Known {
        std::weak_ptr<const eng::Template> source;
        std::string sound;
    };
    static std::unordered_map<std::string, Known> known;
    if (const auto found = known.find(effectTemplate); found != known.end() && !found->second.source.expired())
        return found->second.sound;
    const auto source = UiAssetLoader::LoadTemplate(effectTemplate);
    if (!source) return {};
    std::string sound;
    for (const auto& slot : source->root().components) {
        if (slot.typeName != "EffectControl" || !slot.fields) continue;
        const auto field = slot.fields->find("Sound");
        if (field != slot.fields->end() && field->is_string()) sound = field->get<std::string>();
        break;
    }
    known[effectTemplate] = Known{source, sound};
    return sound;
}

eng::GameObject* EffectControl::CreateEffectByPrefab(const std::string& effectTemplate, eng::Vector3 position,
                                                     eng::Quaternion rotation, eng::GameObject* parent) {
    if (effectTemplate.empty()) return nullptr;
    const auto source = UiAssetLoader::LoadTemplate(effectTemplate);
    if (!source) {
        eng::log::Error("effect template {} did not load; no effect is shown", effectTemplate);
        return nullptr;
    }
    eng::GameObject* effect = eng::Instantiate(*source, parent);
    if (!effect) return nullptr;
    effect->transform().localPosition = position;
    effect->transform().localRotation = rotation;
    if (auto* control = effect->GetComponent<EffectControl>()) control->TemplatePath = effectTemplate;
    return effect;
}

eng::GameObject* EffectControl::CreateEffectByPrefab(const eng::Template* effectTemplate, eng::Vector3 position,
                                                     eng::Quaternion rotation, eng::GameObject* parent) {
    if (!effectTemplate) {
        eng::log::Warning("effect: no template to make the effect from");
        return nullptr;
    }
    eng::GameObject* effect = eng::Instantiate(*effectTemplate, parent);
    if (!effect) return nullptr;
    effect->transform().localPosition = position;
    effect->transform().localRotation = rotation;
    return effect;
}

void EffectControl::ProcessEffect(const std::string& effectName, eng::GameObject* target, bool bound,
                                  const std::function<void(eng::GameObject*)>& callback) {
    auto answer = [callback](eng::GameObject* effect) {
        if (callback) callback(effect);
    };
    if (effectName.empty() || !target || !CustomSetting().IsShowEffect()) {
        answer(nullptr);
        return;
    }
    PrefabCacheControl* cache = PrefabCacheControl::Instance();
    if (!cache) {
        answer(nullptr);
        return;
    }
    eng::Ref<eng::GameObject> targetRef(target);
    cache->GetEffectPrefab<EffectControl>(
        "", effectName, [targetRef, bound, answer, effectName](EffectControl* prefab) {
            eng::GameObject* on = targetRef.Get();
            if (!prefab || !on) {
                if (!prefab) eng::log::Error("effect {} not found", effectName);
                answer(nullptr);
                return;
            }
            eng::GameObject* effect = FileSystem::InstantiateObject(&prefab->gameObject(), on->transform().position(),
                                                                    on->transform().rotation());
            if (effect && bound) effect->SetParent(on, true);
            answer(effect);
        });
}

eng::GameObject* EffectControl::ProcessEffectByPrefab(const eng::Template* effectTemplate, eng::GameObject* target,
                                                      bool bind) {
    if (!effectTemplate || !target || !CustomSetting().IsShowEffect()) return nullptr;
    eng::GameObject* effect =
        FileSystem::InstantiateObject(effectTemplate, target->transform().position(), target->transform().rotation());
    if (effect && bind) effect->SetParent(target, true);
    return effect;
}

void EffectControl::ScaleParticle(float effectScale, float modelScale) {
    if (!scaled_) {
        firstScale_ = transform().localScale;
        scaled_ = true;
    }
    const float factor = effectScale != 1 ? effectScale : modelScale;
    transform().localScale = firstScale_ * factor;
}

} // namespace Game
