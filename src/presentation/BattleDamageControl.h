#pragma once

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace eng {
class Transform;
}

namespace Battle {

// Hit pop of a model's listed bones: a hit pops them to 1.5 times a unit scale, and after every frame's updates
// they shrink toward zero at Speed; once below 0.8 they vanish (scale 0), which is also their rest state. The pop
// scale carries from one bone to the next within a frame, so later bones start a little smaller.
class DamageControl : public eng::Component {
public:
    static constexpr float PopScale = 1.5f;
    // Below this scale the bones vanish.
    static constexpr float VanishScale = 0.8f;

    // Names of the model's bones that pop (designer data).
    std::vector<std::string> BoneNames;
    // The active transforms with those names, the object's own included, in hierarchy order; found at start.
    std::vector<eng::Ref<eng::Transform>> Bones;
    float Speed = 0.5f;
    // The current pop scale: 1.5 after a hit, 0 at rest.
    float ScalValue = 0;

    // A hit (called by the fighter's damage reception on every missile hit).
    void OnDamage() { ScalValue = PopScale; }

    std::string_view TypeName() const override { return "Battle.DamageControl"; }
    void Start() override;
    void LateUpdate() override;
};
ENG_RECORD_DECLARE(DamageControl)
ENG_REGISTER_COMPONENT_NAMED(DamageControl, "Battle.DamageControl")

} // namespace Battle
