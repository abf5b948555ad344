#pragma once

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace eng {
class Transform;
}

namespace Battle {

// Bone swell of a hit fighter: a hit swells the named bones of the fighter's model to 1.5 times their size, and
// they shrink back to their own size each frame at ShrinkSpeed (scale units per second).
class DamageControl : public eng::Component {
public:
    static constexpr float SwellScale = 1.5f;

    // Names of the bones under the fighter's object that swell.
    std::vector<std::string> BoneNames;
    float ShrinkSpeed = 3;

    // The factor the bones are scaled by now (1 when at rest).
    float NowScale() const { return scale_; }

    // A hit: the bones swell to SwellScale.
    void OnDamage();

    std::string_view TypeName() const override { return "Battle.DamageControl"; }
    void Start() override;
    void Update() override;

private:
    void FindBones();
    void Apply();

    struct Bone {
        eng::Ref<eng::Transform> transform;
        eng::Vector3 restScale;
    };
    std::vector<Bone> bones_;
    bool found_ = false;
    float scale_ = 1;
};
ENG_RECORD_NAMED(DamageControl, "Battle.DamageControl", void, ENG_FIELD(BoneNames), ENG_FIELD(ShrinkSpeed))
ENG_REGISTER_COMPONENT_NAMED(DamageControl, "Battle.DamageControl")

} // namespace Battle
