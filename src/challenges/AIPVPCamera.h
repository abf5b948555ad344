#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace eng {
class Transform;
}

namespace Game {

class BattleStageControl;

// The stored-team fight's camera, added to the battle camera's object by the replay: after every frame's updates it
// eases its angles toward the wanted ones (the heads-up panel's drag changes them), stands at the settings asset's
// distance and height behind the target, looks at the target raised by the look offset, then lets the battle
// camera apply its shake. Nothing happens without a target or once the battle the replay handed it is gone.
class AIPVPCamera : public eng::Component {
public:
    static constexpr float EaseRate = 3;

    // The battle whose camera this is, handed in by the replay that adds it.
    eng::Ref<BattleStageControl> Battle;
    eng::Ref<eng::Transform> Target;
    eng::Vector3 NowRotation{-10, -30, 0};
    eng::Vector3 Rotation{-10, -30, 0};

    std::string_view TypeName() const override { return "AIPVPCamera"; }
    void LateUpdate() override;
};
ENG_REGISTER_COMPONENT(AIPVPCamera)

} // namespace Game
