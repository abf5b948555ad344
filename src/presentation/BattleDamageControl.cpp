#include "presentation/BattleDamageControl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Battle {

void DamageControl::Start() {
    FindBones();
}

void DamageControl::FindBones() {
    if (found_) return;
    found_ = true;
    for (const auto& name : BoneNames) {
        if (eng::GameObject* bone = gameObject().FindDescendant(name))
            bones_.push_back({&bone->transform(), bone->transform().localScale});
    }
}

void DamageControl::OnDamage() {
    FindBones();
    scale_ = SwellScale;
    Apply();
}

void DamageControl::Update() {
    if (scale_ <= 1) return;
    scale_ = std::max(1.0f, scale_ - ShrinkSpeed * static_cast<float>(eng::Time::deltaTime()));
    Apply();
}

void DamageControl::Apply() {
    for (const Bone& bone : bones_) {
        if (eng::Transform* transform = bone.transform.Get()) transform->localScale = bone.restScale * scale_;
    }
}

} // namespace Battle
