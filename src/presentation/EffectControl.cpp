#include "presentation/EffectControl.h"

#include "content/FileSystem.h"
#include "content/PrefabCacheControl.h"
#include "core/CustomSetting.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Game {

void EffectControl::Start() {
    if (LifeTime > 0) eng::Destroy(&gameObject(), LifeTime);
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
