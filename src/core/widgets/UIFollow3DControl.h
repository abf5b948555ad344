#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A user-interface object over a 3D object: after every frame's updates it sits Height above Follow3D and
// 0.1 toward the viewer, at the scale (10, 10, 1). Derived bars call FollowStep from their own late update.
class UIFollow3DControl : public eng::Component {
public:
    eng::Ref<eng::GameObject> Follow3D;
    float Height = 1;

    std::string_view TypeName() const override { return "UIFollow3DControl"; }
    void LateUpdate() override;
    void FollowStep();
};
ENG_RECORD_DECLARE(UIFollow3DControl)
ENG_REGISTER_COMPONENT(UIFollow3DControl)

} // namespace Game
