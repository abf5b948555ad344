/*
 * Checks what ray, sphere-cast and overlap queries return against scenes small enough to work out
 * by hand. A test places named colliders through the PhysicsTest helpers, calls the static Physics
 * functions and compares the hit's object name, distance, normal or point with values derived from
 * the shapes' positions and sizes. Most scenes are queried without a physics step first, so the
 * queries themselves must pick up freshly placed colliders. The ray-against-shape cases share one
 * parameterised body, driven by a table of RayCase rows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PhysicsFixture.h"
#include "engine/physics/BoxSetCollider.h"

using namespace eng;
using namespace physics_test;

namespace {

class QueryTest : public PhysicsTest {};

struct RayCase {
    const char* name;
    int shape; // 0 sphere, 1 box, 2 capsule lying along x, 3 box turned 45 degrees about y
    Vector3 origin;
    // Need not have unit length: SphereFromAbove passes (0, -2, 0) and still expects a distance of
    // 4.
    Vector3 direction;
    // Measured in world units along the normalized direction, so the hit point is origin plus unit
    // direction times this value.
    float distance;
    Vector3 normal;
};

class RayShapeTest : public QueryTest, public ::testing::WithParamInterface<RayCase> {};

// Builds one shape at the origin, casts a single ray and checks distance, normal and point
// together. Example for CapsuleEnd: the height of 3 includes the round caps, so the capsule
// reaches x = -1.5 and a ray from x = -5 travels 3.5. For TurnedBoxFace the box corner points at
// the ray from z = -sqrt(2); at x = 0.3 the face lies 0.3 further back, giving 5 - sqrt(2) + 0.3,
// about 3.886.
TEST_P(RayShapeTest, HitsTheSurfaceAtTheRightDistanceAndNormal) {
    const auto& c = GetParam();
    switch (c.shape) {
    case 0:
        Sphere("S", {0, 0, 0}, 1.0f);
        break;
    case 1:
        Box("S", {0, 0, 0}, {2, 2, 2});
        break;
    case 2:
        Capsule("S", {0, 0, 0}, 0.5f, 3.0f)->SetDirection(CapsuleCollider::Axis::X);
        break;
    case 3:
        Box("S", {0, 0, 0}, {2, 2, 2})->transform().localRotation = Quaternion::AngleAxis(45, Vector3::up);
        break;
    }
    auto hit = Physics::Raycast(c.origin, c.direction, 100.0f);
    // Has to be an assertion that stops the test, because the lines below dereference the
    // optional.
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    ExpectNear(hit->normal, c.normal);
    ExpectNear(hit->point, c.origin + c.direction.Normalized() * c.distance);
    EXPECT_EQ(hit->gameObject()->name(), "S");
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RayShapeTest,
    ::testing::Values(
        RayCase{"SphereFront", 0, {0, 0, -5}, {0, 0, 1}, 4.0f, {0, 0, -1}},
        RayCase{"SphereFromAbove", 0, {0, 5, 0}, {0, -2, 0}, 4.0f, {0, 1, 0}},
        RayCase{"BoxSide", 1, {5, 0.5f, 0.5f}, {-1, 0, 0}, 4.0f, {1, 0, 0}},
        RayCase{"CapsuleEnd", 2, {-5, 0, 0}, {1, 0, 0}, 3.5f, {-1, 0, 0}},
        RayCase{"CapsuleSide", 2, {0.5f, 3, 0}, {0, -1, 0}, 2.5f, {0, 1, 0}},
        RayCase{"TurnedBoxFace", 3, {0.3f, 0, -5}, {0, 0, 1}, 5.0f - std::sqrt(2.0f) + 0.3f, {0.7071f, 0, -0.7071f}}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(QueryTest, RayIgnoresTheCastersOwnColliders) {
    auto* runner = Capsule("Runner", {0, 0, 0}, 0.5f, 2.0f);
    auto* weapon = Object("Weapon", {0, 0, 1}, 0, &runner->gameObject())->AddComponent<SphereCollider>();
    weapon->SetRadius(0.3f);
    Box("Wall", {0, 0, 5}, {4, 4, 1});
    // Collects the child's collider as well as the runner's. Ignoring the capsule alone would
    // leave the weapon in the way, with its surface at z = 0.7.
    auto own = runner->gameObject().GetComponentsInChildren<Collider>();

    auto blind = Physics::Raycast({0, 0, -2}, Vector3::forward, 20.0f);
    auto probe = Physics::Raycast({0, 0, -2}, Vector3::forward, 20.0f, Physics::kAllLayers, own);

    ASSERT_TRUE(blind && probe);
    EXPECT_EQ(blind->gameObject()->name(), "Runner");
    EXPECT_EQ(probe->gameObject()->name(), "Wall");
    // The wall is 1 thick around z = 5, so its near face is at 4.5, and the ray starts at -2: 4.5
    // + 2 = 6.5.
    EXPECT_NEAR(probe->distance, 6.5f, 1e-3f);
}

TEST_F(QueryTest, RaycastAllReportsEveryHitNearestFirstWithinMaskAndLength) {
    // Created out of distance order, so the result can't match by insertion order. The near
    // surfaces lie at 8.5, 2.5, 5.5, 4.0 and 29.5, and the last is past the length of 20.
    Sphere("Far", {0, 0, 9}, 0.5f);
    Sphere("Near", {0, 0, 3}, 0.5f);
    Sphere("Middle", {0, 0, 6}, 0.5f, true);
    Sphere("OtherLayer", {0, 0, 4.5f}, 0.5f, false, 12);
    Sphere("Beyond", {0, 0, 30}, 0.5f);

    auto names = [](const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits)
            out.push_back(h.gameObject()->name());
        return out;
    };
    const Vector3 origin{0, 0, 0};
    EXPECT_EQ(names(Physics::RaycastAll(origin, Vector3::forward, 20.0f)),
              (std::vector<std::string>{"Near", "OtherLayer", "Middle", "Far"}));
    // The mask keeps layer 0 and so drops OtherLayer on layer 12, while QueryTriggers::Ignore
    // drops Middle, which is a trigger. The call above, using the defaults, reports both.
    EXPECT_EQ(names(Physics::RaycastAll(origin, Vector3::forward, 20.0f, 1u << 0, {}, QueryTriggers::Ignore)),
              (std::vector<std::string>{"Near", "Far"}));
}

TEST_F(QueryTest, ColliderContainingTheStartIsNotHit) {
    Sphere("Around", {0, 0, 0}, 2.0f);
    Box("Ahead", {0, 0, 5}, {1, 1, 1});

    auto hit = Physics::Raycast({0, 0, 0}, Vector3::forward);

    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject()->name(), "Ahead");
}

TEST_F(QueryTest, SphereCastTouchesABoxEdgeWhereTheBallFirstMeetsIt) {
    Box("Crate", {0, 0, 0}, {2, 2, 2});
    // Passing the box's top edge 0.2 above it: the ball of radius 0.5 first meets the edge, 0.3 below its centre.
    auto hit = Physics::SphereCast({0, 1.2f, -5}, 0.5f, Vector3::forward, 10.0f);

    ASSERT_TRUE(hit);
    // The box's near top edge is at y = 1, z = -1 and the ball's centre travels at y = 1.2. With a
    // height difference of 0.2 and a radius of 0.5, contact comes when the centre is sqrt(0.21),
    // about 0.458, short of the edge: 4 - 0.458 = 3.542.
    const float expected = 5.0f - 1.0f - std::sqrt(0.5f * 0.5f - 0.2f * 0.2f);
    EXPECT_NEAR(hit->distance, expected, 1e-3f);
    ExpectNear(hit->point, {0, 1, -1});
}

TEST_F(QueryTest, OverlapsFindShapesPlacedThroughScaledTurnedParents) {
    auto* parent = Object("Parent", {10, 0, 0});
    parent->transform().localScale = {2, 2, 2};
    parent->transform().localRotation = Quaternion::AngleAxis(90, Vector3::up);
    auto* ball = Object("Ball", {0, 0, 1}, 0, parent)->AddComponent<SphereCollider>(); // world (12, 0, 0), r 1
    ball->SetRadius(0.5f);
    // Kept on its own layer because its top at y = -0.5 is within reach of the unit spheres tested
    // below, which must answer for the ball alone.
    Box("Floor", {0, -1, 0}, {40, 1, 40})->gameObject().SetLayer(18);

    // The two radii add up to 2. A centre at x = 13.9 is 1.9 from the ball and overlaps; at 14.1
    // it is 2.1 away and does not.
    EXPECT_TRUE(Physics::CheckSphere({13.9f, 0, 0}, 1.0f, 1u << 0));
    EXPECT_FALSE(Physics::CheckSphere({14.1f, 0, 0}, 1.0f, 1u << 0));
    // Runs down through the ball and ends on the floor's top face, so both are found, with the
    // ball, created first, expected first.
    auto both = Physics::OverlapCapsule({12, 3, 0}, {12, -0.5f, 0}, 0.1f);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0], ball);
    EXPECT_EQ(Physics::OverlapSphere({12, 3, 0}, 1.5f).size(), 0u);
}

TEST_F(QueryTest, QueriesSeeObjectsMovedSinceTheLastStep) {
    auto* ball = Sphere("Ball", {0, 0, 5}, 0.5f);
    FixedStep();
    ball->transform().localPosition = {0, 0, 50};

    auto hit = Physics::Raycast({0, 0, 0}, Vector3::forward);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 49.5f, 1e-3f);

    // Without the automatic read the query keeps the frame's placements until asked.
    Physics::SetAutoSyncTransforms(false);
    ball->transform().localPosition = {0, 0, 20};
    // The ball was last read at z = 50, so the answer is still 50 - 0.5 although the transform now
    // says 20.
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, Vector3::forward)->distance, 49.5f, 1e-3f);
    Physics::SyncTransforms();
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, Vector3::forward)->distance, 19.5f, 1e-3f);
}

TEST_F(QueryTest, BoxSetIsHitOnItsNearestMember) {
    auto* level = Object("Level", {0, 0, 0})->AddComponent<BoxSetCollider>();
    level->AddBox({{0, 0, 10}, {4, 4, 1}, {}});
    // The nearer wall is added after the farther one, so returning the first member hit in
    // insertion order would give 9.5 instead of 3.5.
    level->AddBox({{0, 0, 4}, {4, 4, 1}, {}});
    level->AddBox({{0, -1, 0}, {40, 1, 40}, {}});

    auto wall = Physics::Raycast({0, 0.5f, 0}, Vector3::forward);
    // Starts at x = 3, beyond the walls' half width of 2, and so reaches the ground slab, whose
    // top is at y = -0.5: 5 + 0.5 = 5.5.
    auto ground = Physics::Raycast({3, 5, 3}, Vector3::down);

    ASSERT_TRUE(wall && ground);
    EXPECT_NEAR(wall->distance, 3.5f, 1e-3f);
    EXPECT_NEAR(ground->distance, 5.5f, 1e-3f);
}

TEST_F(QueryTest, UnusableInputsFindNothing) {
    Sphere("Ball", {0, 0, 5}, 1.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();

    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::zero));
    EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, Vector3::forward));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward, -1.0f));
    // A valid ray that is just too short: the ball's surface is 4 away.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward, 3.9f));
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, Vector3::forward, nan).empty());
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 5}, nan).empty());
}

} // namespace
