#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A simpler follow camera designers may put on a camera in place of the battle camera: after every frame's updates
// it sits Length behind and Height above the main player, turning with the player's rotation at RSpeed.
class FollowCameraControl : public eng::Component {
public:
    float Length = 15;
    float Height = 3;
    float TargetOffset = 2;
    float RSpeed = 4.5f;
    eng::Quaternion NowQuaternion = eng::Quaternion::identity;
    eng::Quaternion TargetQuaternion = eng::Quaternion::identity;

    std::string_view TypeName() const override { return "FollowCameraControl"; }
    void LateUpdate() override;
};
ENG_RECORD_DECLARE(FollowCameraControl)
ENG_REGISTER_COMPONENT(FollowCameraControl)

} // namespace Game
