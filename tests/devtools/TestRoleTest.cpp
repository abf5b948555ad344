/*
 * Checks that held keys steer a body: W and S set its speed along its forward direction, A and D
 * turn it. Each case holds its keys, runs two frames and compares the velocity and the yaw gained
 * in the second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "devtools/TestRole.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

namespace {

struct KeyCase {
    std::vector<eng::KeyCode> held;
    float forwardSpeed; // along the body's forward direction
    float yawPerFrame;
};

class TestRoleTest : public gc_test::EngineTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TestRoleTest, HeldKeysMoveAndTurnTheBody) {
    auto* object = eng::GameObject::Create("Tester");
    auto* body = object->AddComponent<eng::Rigidbody>();
    // Gravity would add to velocity.y, which is compared exactly with the forward direction.
    body->useGravity = false;
    auto* role = object->AddComponent<Game::TestRole>();
    // The role finds the body on its own object, so the body is added first.
    ASSERT_EQ(role->_Rigibody.Get(), body);
    // A non-zero start makes the case without keys meaningful: the role must bring the velocity to
    // zero.
    body->velocity = {1, 1, 1};
    for (auto key : GetParam().held)
        eng::Input::Get().PressKey(key);
    Step(); // the keys count from this frame
    const float yawBefore = object->transform().eulerAngles().y;
    Step();
    const eng::Vector3 forward = object->transform().forward();
    EXPECT_NEAR(body->velocity.x, forward.x * GetParam().forwardSpeed, 1e-3);
    EXPECT_NEAR(body->velocity.y, forward.y * GetParam().forwardSpeed, 1e-3);
    EXPECT_NEAR(body->velocity.z, forward.z * GetParam().forwardSpeed, 1e-3);
    // Angles wrap at 360: a turn from 1 to 359 reads as 358 and is corrected to -2.
    float turned = object->transform().eulerAngles().y - yawBefore;
    if (turned > 180) turned -= 360;
    if (turned < -180) turned += 360;
    EXPECT_NEAR(turned, GetParam().yawPerFrame, 1e-3);
    for (auto key : GetParam().held)
        eng::Input::Get().ReleaseKey(key);
}

// With W and S held together, W wins and the speed is 10, not 0.
INSTANTIATE_TEST_SUITE_P(Keys, TestRoleTest,
                         ::testing::Values(KeyCase{{}, 0, 0}, KeyCase{{eng::KeyCode::W}, 10, 0},
                                           KeyCase{{eng::KeyCode::S}, -10, 0},
                                           KeyCase{{eng::KeyCode::W, eng::KeyCode::S}, 10, 0},
                                           KeyCase{{eng::KeyCode::A}, 0, -2}, KeyCase{{eng::KeyCode::D}, 0, 2}));

} // namespace
