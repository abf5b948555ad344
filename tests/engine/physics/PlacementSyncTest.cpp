#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "engine/physics/CharacterBody.h"

using namespace eng;
using namespace physics_test;

namespace {

// Queries read only the colliders whose placement changed since the last read: every way a placement can change
// between two queries of one frame must still be seen by the second.
struct PlacementChangeCase {
    const char* name;
    // Changes the placement of the ball (radius 0.5, first at local and world (0, 0, 5) under a holder at the
    // origin).
    std::function<void(GameObject& ball, GameObject& holder)> change;
    // Where its centre is then, and its radius.
    Vector3 centre;
    float radius;
};

class PlacementSyncTest : public PhysicsTest, public ::testing::WithParamInterface<PlacementChangeCase> {
protected:
    // Distance along +z from 10 m behind the point to the first collider hit, -1 for none.
    static float FromBehind(Vector3 point) {
        auto hit = Physics::Raycast(point - Vector3{0, 0, 10}, Vector3::forward, 100.0f);
        return hit ? hit->distance : -1.0f;
    }
};

TEST_P(PlacementSyncTest, TheNextQueryOfTheSameFrameSeesTheNewPlacement) {
    const PlacementChangeCase& c = GetParam();
    GameObject* holder = Object("Holder", {0, 0, 0});
    GameObject* ball = Object("Ball", {0, 0, 5}, 0, holder);
    ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
    // A bystander that never moves: it must keep being found where it is.
    Sphere("Bystander", {0, 30, 0}, 0.5f);
    FixedStep();
    ASSERT_NEAR(FromBehind({0, 0, 5}), 9.5f, 1e-3f);

    c.change(*ball, *holder);

    EXPECT_NEAR(FromBehind(c.centre), 10.0f - c.radius, 1e-3f);
    EXPECT_TRUE(Physics::CheckSphere(c.centre, 0.1f));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 5}, 0.1f)) << "nothing is left at the old place";
    EXPECT_TRUE(Physics::CheckSphere({0, 30, 0}, 0.1f));
    // A second change in the same frame, after the queries above read the first one.
    ball->transform().SetPosition(c.centre + Vector3{0, 0, 3});
    EXPECT_NEAR(FromBehind(c.centre + Vector3{0, 0, 3}), 10.0f - c.radius, 1e-3f);
    EXPECT_FALSE(Physics::CheckSphere(c.centre, 0.1f));
}

INSTANTIATE_TEST_SUITE_P(Changes, PlacementSyncTest,
                         ::testing::Values(PlacementChangeCase{"LocalPositionAssigned",
                                                               [](GameObject& b, GameObject&) {
                                                                   b.transform().localPosition = {0, 0, 20};
                                                               },
                                                               {0, 0, 20},
                                                               0.5f},
                                           PlacementChangeCase{"LocalPositionAdded",
                                                               [](GameObject& b, GameObject&) {
                                                                   b.transform().localPosition += Vector3{0, 0, 15};
                                                               },
                                                               {0, 0, 20},
                                                               0.5f},
                                           PlacementChangeCase{"WorldPositionSet",
                                                               [](GameObject& b, GameObject&) {
                                                                   b.transform().SetPosition({0, 0, 20});
                                                               },
                                                               {0, 0, 20},
                                                               0.5f},
                                           PlacementChangeCase{"Translated",
                                                               [](GameObject& b, GameObject&) {
                                                                   b.transform().Translate({0, 0, 15});
                                                               },
                                                               {0, 0, 20},
                                                               0.5f},
                                           PlacementChangeCase{"ParentMoved",
                                                               [](GameObject&, GameObject& h) {
                                                                   h.transform().localPosition = {0, 0, 15};
                                                               },
                                                               {0, 0, 20},
                                                               0.5f},
                                           PlacementChangeCase{"ParentTurned",
                                                               [](GameObject&, GameObject& h) {
                                                                   h.transform().localRotation =
                                                                       Quaternion::AngleAxis(90, Vector3::up);
                                                               },
                                                               {5, 0, 0},
                                                               0.5f},
                                           PlacementChangeCase{"ParentRotatedBackward",
                                                               [](GameObject&, GameObject& h) {
                                                                   h.transform().Rotate({0, -90, 0});
                                                               },
                                                               {-5, 0, 0},
                                                               0.5f},
                                           PlacementChangeCase{
                                               "ParentScaled",
                                               [](GameObject&, GameObject& h) { h.transform().localScale *= 4.0f; },
                                               {0, 0, 20},
                                               2.0f},
                                           PlacementChangeCase{"ReparentedKeepingLocal",
                                                               [](GameObject& b, GameObject&) {
                                                                   GameObject* other = GameObject::Create("Other");
                                                                   other->transform().localPosition = {0, 0, 15};
                                                                   b.SetParent(other, false);
                                                               },
                                                               {0, 0, 20},
                                                               0.5f},
                                           PlacementChangeCase{"ReparentedUnderAnEqualParentThenItMoved",
                                                               [](GameObject& b, GameObject&) {
                                                                   // The chain holds the same values, but the new
                                                                   // parent is the one whose moves count now.
                                                                   GameObject* other = GameObject::Create("Other");
                                                                   b.SetParent(other, false);
                                                                   ASSERT_TRUE(Physics::CheckSphere({0, 0, 5}, 0.1f));
                                                                   other->transform().localPosition = {0, 0, 15};
                                                               },
                                                               {0, 0, 20},
                                                               0.5f},
                                           PlacementChangeCase{"FormerParentDestroyedThenMoved",
                                                               [](GameObject& b, GameObject& h) {
                                                                   b.SetParent(nullptr);
                                                                   Engine::Current().DestroyImmediate(&h);
                                                                   b.transform().localPosition = {0, 0, 20};
                                                               },
                                                               {0, 0, 20},
                                                               0.5f},
                                           PlacementChangeCase{"BodyMoved",
                                                               [](GameObject& b, GameObject&) {
                                                                   // A character body of its own, moved as a push moves
                                                                   // a fighter.
                                                                   auto* body = b.AddComponent<CharacterBody>();
                                                                   body->SetRadius(0.1f);
                                                                   body->SetHeight(0.2f);
                                                                   body->SetCenter({0, 0, 0});
                                                                   body->Move({0, 0, 15});
                                                               },
                                                               {0, 0, 20},
                                                               0.5f}),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Colliders hanging from one moved parent are all seen moved, and a tree destroyed with its colliders leaves
// nothing behind for the next reads.
class PlacementReadTest : public PhysicsTest {};

TEST_F(PlacementReadTest, EveryColliderUnderAMovedParentMovesAndADestroyedTreeLeavesNothing) {
    GameObject* holder = Object("Holder", {0, 0, 0});
    GameObject* arm = Object("Arm", {0, 0, 2}, 0, holder);
    Object("Left", {-3, 0, 0}, 0, arm)->AddComponent<SphereCollider>()->SetRadius(0.5f);
    Object("Right", {3, 0, 0}, 0, arm)->AddComponent<SphereCollider>()->SetRadius(0.5f);
    FixedStep();
    ASSERT_TRUE(Physics::CheckSphere({-3, 0, 2}, 0.1f));

    holder->transform().localPosition = {0, 0, 10};
    EXPECT_TRUE(Physics::CheckSphere({-3, 0, 12}, 0.1f));
    EXPECT_TRUE(Physics::CheckSphere({3, 0, 12}, 0.1f));
    EXPECT_FALSE(Physics::CheckSphere({-3, 0, 2}, 0.1f));

    engine->DestroyImmediate(holder);
    EXPECT_EQ(world().ColliderCount(), 0u);
    EXPECT_FALSE(Physics::CheckSphere({-3, 0, 12}, 0.1f));
    FixedStep();
    EXPECT_EQ(world().UntoldMoves(), 0u);
}

// One coordinate written on its own is not told to the world: the next fixed step still reads it (and counts it),
// as does SyncTransforms.
TEST_F(PlacementReadTest, AnUntoldCoordinateWriteIsReadByTheNextStep) {
    auto* ball = Sphere("Ball", {0, 0, 5}, 0.5f);
    FixedStep();
    ASSERT_EQ(world().UntoldMoves(), 0u);

    ball->transform().localPosition.z = 20; // not told
    FixedStep();
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 20}, 0.1f));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 5}, 0.1f));
    EXPECT_EQ(world().UntoldMoves(), 1u);

    ball->transform().localPosition.z = 30;
    Physics::SyncTransforms();
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 30}, 0.1f));
    EXPECT_EQ(world().UntoldMoves(), 2u);
}

// A fighter pushed by a character-body move in an update is where the next ray cast looks, and the next trigger
// check finds it in the area it was pushed into.
class PushedBodyTest : public PhysicsTest {};

class Pusher : public Component {
public:
    Pusher(CharacterBody* body, std::vector<float>* seen) : body_(body), seen_(seen) {}
    void Update() override {
        if (pushed_) return;
        pushed_ = true;
        body_->Move({0, 0, 6});
        auto hit = Physics::Raycast({0, 1, 0}, Vector3::forward, 100.0f, 1u << 0);
        seen_->push_back(hit ? hit->distance : -1.0f);
    }

private:
    CharacterBody* body_;
    std::vector<float>* seen_;
    bool pushed_ = false;
};

TEST_F(PushedBodyTest, APushedBodyIsSeenByTheNextRayCastAndTriggerCheckOfTheStep) {
    Box("Floor", {0, -0.5f, 0}, {60, 1, 60})->gameObject().SetLayer(18);
    auto* fighter = Object("Fighter", {0, 0.01f, 2})->AddComponent<CharacterBody>();
    auto* area = Sphere("Area", {0, 1.5f, 8}, 1.0f, true, 5); // clear of the floor, off the ray's layer
    Record(area);
    FixedStep();
    ASSERT_TRUE(log.empty()) << "the fighter starts outside the area";

    std::vector<float> seen;
    GameObject::Create("Driver")->AddComponent<Pusher>(fighter, &seen);
    FixedStep();

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], 8.0f - 0.5f, 0.02f) << "the ray meets the fighter where the push left it";
    // The frame's fixed step ran before the update that pushed; the next one finds the fighter in the area.
    EXPECT_TRUE(log.empty());
    FixedStep();
    EXPECT_EQ(log, (std::vector<std::string>{"Area enter Fighter"}));
}

} // namespace

namespace {

// A copied collider arrives with its default size and takes the original's settings around their setters.
TEST_F(PushedBodyTest, ACopiedColliderIsSeenWithTheOriginalsSizeAtOnce) {
    RegisterEngineComponents();
    auto* original = Sphere("Original", {0, 50, 0}, 3.0f);
    GameObject* target = Object("Target", {0, 0, 0});
    FixedStep();
    ASSERT_FALSE(Physics::CheckSphere({2.5f, 0, 0}, 0.1f));

    ASSERT_NE(CopyComponent(*original, *target), nullptr);

    EXPECT_TRUE(Physics::CheckSphere({2.5f, 0, 0}, 0.1f));
}

} // namespace
