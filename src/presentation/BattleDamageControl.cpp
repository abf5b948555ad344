/*
 * Gathers the listed bones at start and rewrites their scale from one shared, shrinking value
 * after each frame's updates.
 */
#include "presentation/BattleDamageControl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Battle {

void DamageControl::Start() {
    Bones.clear();
    for (eng::Transform* bone : gameObject().GetComponentsInChildren<eng::Transform>())
        if (std::find(BoneNames.begin(), BoneNames.end(), bone->gameObject().name()) != BoneNames.end())
            Bones.emplace_back(bone);
}

void DamageControl::LateUpdate() {
    const float step = static_cast<float>(eng::Time::deltaTime()) * Speed;
    for (const auto& ref : Bones) {
        eng::Transform* bone = ref.Get();
        if (!bone) continue;
        // With value 1.5, Speed 0.5 and a frame of 0.1 s, the step is 0.05: the first bone gets
        // 1.425 and the second about 1.354.
        bone->localScale = eng::Vector3::Lerp({ScalValue, ScalValue, ScalValue}, eng::Vector3{}, step);
        ScalValue = bone->localScale.x < VanishScale ? 0.0f : bone->localScale.x;
    }
}

ENG_RECORD_DEFINE_NAMED(DamageControl, "Battle.DamageControl", ENG_FIELD(BoneNames), ENG_FIELD(Speed))

} // namespace Battle
