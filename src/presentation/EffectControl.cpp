#include "presentation/EffectControl.h"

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

} // namespace Game

namespace Game {

void EffectControl::ProcessEffect(const std::string& effectName, eng::GameObject* target, bool bound,
                                  const std::function<void(eng::GameObject*)>& callback) {
    eng::GameObject* effect = nullptr;
    if (!effectName.empty() && target) {
        if (bound) {
            effect = CreateEffectByPrefab(effectName, eng::Vector3{}, eng::Quaternion::identity, target);
        } else {
            effect = CreateEffectByPrefab(effectName, target->transform().position(), target->transform().rotation(),
                                          nullptr);
        }
    }
    if (callback) callback(effect);
}

} // namespace Game
