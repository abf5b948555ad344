#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixture.h"
#include "engine/physics/CharacterBody.h"

using namespace eng;
using namespace physics_test;

namespace {

// Walks its body at a constant speed every frame.
class Walker : public Component {
public:
    explicit Walker(Vector3 speed) : speed_(speed) {}
    void Update() override { gameObject().GetComponent<CharacterBody>()->SimpleMove(speed_); }

private:
    Vector3 speed_;
};

class CharacterBodyTest : public PhysicsTest {
protected:
    CharacterBodyTest() { Box("Floor", {0, -0.5f, 0}, {60, 1, 60}); }

    // A 2 m tall body of radius 0.5 with its feet at `feet`.
    CharacterBody* Hero(Vector3 feet) {
        auto* body = Object("Hero", feet)->AddComponent<CharacterBody>();
        return body;
    }
    Vector3 Position(CharacterBody* body) { return body->transform().position(); }
};

TEST_F(CharacterBodyTest, SlidesAlongAWallItIsPushedInto) {
    Box("Wall", {2, 1, 0}, {1, 4, 40}); // face at x = 1.5
    auto* hero = Hero({0, 0.01f, 0});

    CollisionFlags last = CollisionFlags::None;
    for (int i = 0; i < 30; ++i)
        last = hero->Move({0.1f, 0, 0.1f});

    const Vector3 p = Position(hero);
    EXPECT_NEAR(p.x, 1.5f - 0.5f - hero->skinWidth, 2e-3f);
    EXPECT_NEAR(p.z, 3.0f, 0.02f);
    EXPECT_NEAR(p.y, 0.01f, 1e-4f);
    EXPECT_TRUE(HasFlag(last, CollisionFlags::Sides));
}

TEST_F(CharacterBodyTest, StopsInACornerAndStaysThere) {
    Box("WallX", {2, 1, 0}, {1, 4, 40});
    Box("WallZ", {0, 1, 2}, {40, 4, 1});
    auto* hero = Hero({0, 0.01f, 0});

    for (int i = 0; i < 40; ++i)
        hero->Move({0.1f, -0.01f, 0.13f});
    const Vector3 settled = Position(hero);
    for (int i = 0; i < 10; ++i)
        hero->Move({0.1f, -0.01f, 0.13f});

    ExpectNear(settled, {0.99f, 0.01f, 0.99f}, 3e-3f);
    ExpectNear(Position(hero), settled, 1e-4f);
}

TEST_F(CharacterBodyTest, SimpleMoveFallsUntilGrounded) {
    auto* hero = Hero({0, 3, 0});
    hero->gameObject().AddComponent<Walker>(Vector3::zero);

    ASSERT_TRUE(StepUntil([&] { return hero->isGrounded(); }, 200));
    EXPECT_NEAR(Position(hero).y, hero->skinWidth, 2e-3f);
    Step(10);
    EXPECT_TRUE(hero->isGrounded());
    EXPECT_NEAR(Position(hero).y, hero->skinWidth, 2e-3f);
}

struct LedgeCase {
    float height;
    bool climbs;
};

class LedgeTest : public CharacterBodyTest, public ::testing::WithParamInterface<LedgeCase> {};

TEST_P(LedgeTest, StepsOntoLedgesUpToTheStepOffset) {
    const float h = GetParam().height;
    Box("Ledge", {3, h / 2, 0}, {4, h, 4}); // from x = 1 to 5
    auto* hero = Hero({0, 0.01f, 0});
    hero->gameObject().AddComponent<Walker>(Vector3{3, 0, 0});

    Step(60);

    const Vector3 p = Position(hero);
    if (GetParam().climbs) {
        EXPECT_GT(p.x, 2.0f);
        EXPECT_NEAR(p.y, h + hero->skinWidth, 0.02f);
    } else {
        EXPECT_LT(p.x, 0.5f);
        EXPECT_NEAR(p.y, hero->skinWidth, 0.02f);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, LedgeTest,
                         ::testing::Values(LedgeCase{0.1f, true}, LedgeCase{0.25f, true}, LedgeCase{0.6f, false}));

TEST_F(CharacterBodyTest, WalksThroughTriggersAndItsOwnCollidersWhileTriggersSeeItAsABody) {
    auto* area = Box("Area", {2, 1, 0}, {1, 2, 4});
    area->SetTrigger(true);
    Record(area);
    auto* hero = Hero({0, 0.01f, 0});
    auto* shield = Object("Shield", {0.7f, 1, 0}, 0, &hero->gameObject())->AddComponent<SphereCollider>();
    shield->SetRadius(0.3f);

    for (int i = 0; i < 10; ++i) {
        hero->Move({0.4f, 0, 0});
        FixedStep();
    }

    EXPECT_NEAR(Position(hero).x, 4.0f, 1e-3f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Area enter Hero"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Area exit Hero"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Area enter Shield"), 1);
}

// A body put somewhere else between two moves (by a whole write the world is told of, or by one coordinate it is
// not told of; with the placement reads of queries on or off) starts its next move from there: it comes to rest
// against the wall in front of its new place, not the one in front of its old.
struct PutBodyCase {
    bool autoSync;
    bool wholeWrite;
};
class PutBodyTest : public CharacterBodyTest, public ::testing::WithParamInterface<PutBodyCase> {};

TEST_P(PutBodyTest, TheNextMoveStartsWhereTheBodyWasPut) {
    Box("OldWall", {1.5f, 1, 0}, {1, 4, 4}); // face at x = 1, z from -2 to 2
    Box("NewWall", {2, 1, 10}, {1, 4, 4});   // face at x = 1.5, z from 8 to 12
    Physics::SetAutoSyncTransforms(GetParam().autoSync);
    auto* hero = Hero({0, 0.01f, 0});
    hero->Move({0.1f, 0, 0});
    FixedStep();
    Transform& t = hero->transform();
    if (GetParam().wholeWrite)
        t.localPosition = Vector3{0, 0.01f, 10};
    else
        t.localPosition.z = 10;

    hero->Move({2, 0, 0});

    ExpectNear(Position(hero), {1.5f - 0.5f - hero->skinWidth, 0.01f, 10}, 2e-3f);
}

INSTANTIATE_TEST_SUITE_P(Writes, PutBodyTest,
                         ::testing::Values(PutBodyCase{true, true}, PutBodyCase{true, false}, PutBodyCase{false, true},
                                           PutBodyCase{false, false}));

TEST_F(CharacterBodyTest, DisabledBodyDoesNotMove) {
    auto* hero = Hero({0, 0.01f, 0});
    hero->SetEnabled(false);

    EXPECT_EQ(hero->Move({1, 0, 0}), CollisionFlags::None);
    ExpectNear(Position(hero), {0, 0.01f, 0});
}

} // namespace
