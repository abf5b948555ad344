#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A keyboard-driven test body for test scenes: W and S move it forward and back at 10 units a second (W wins),
// A and D turn it by 2 degrees a frame about the vertical axis. Without keys it stands still.
class TestRole final : public eng::Component {
public:
    static constexpr float Speed = 10;
    static constexpr float TurnDegrees = 2;

    eng::Ref<eng::Rigidbody> _Rigibody;

    std::string_view TypeName() const override { return "TestRole"; }
    bool WantsUpdate() const override { return true; }
    void Awake() override;
    void Update() override;
};
ENG_RECORD_DECLARE(TestRole)
ENG_REGISTER_COMPONENT(TestRole)

} // namespace Game
