/*
 * Tests which pairs of layers may touch. One table of pairs is checked against the matrix that
 * ConfigureDefaultMatrix builds from a sample plan, by reading the matrix alone without stepping.
 * The other tests change single pairs by hand: one runs fixed steps to see trigger events stop and
 * return, and one passes layer numbers outside the range.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace eng;
using namespace physics_test;

namespace {

// The client's plan: monsters 9, player camp 11, boss 15; missiles 10 and 12; dead 14; breakables 21 and 23;
// ground 18 and default 0; a trap layer 20.
LayerPlan ClientPlan() {
    LayerPlan plan;
    plan.fighterLayers = {9, 11, 15};
    plan.missileLayers = {10, 12};
    plan.breakableLayers = {21, 23};
    plan.sceneryLayers = {0, 18};
    plan.volumeLayers = {20};
    plan.deadLayer = 14;
    return plan;
}

struct LayerPairCase {
    int a;
    int b;
    bool meet;
};

class DefaultMatrixTest : public PhysicsTest, public ::testing::WithParamInterface<LayerPairCase> {};

TEST_P(DefaultMatrixTest, LayersMeetAsThePlanSays) {
    Physics::ConfigureDefaultMatrix(ClientPlan());
    const auto& c = GetParam();
    // The getter reports ignored pairs, hence the negation. Both orders are read because the
    // answer must be symmetric: the row {10, 9, true} expects false for (10, 9) and for (9, 10).
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(c.a, c.b), !c.meet);
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(c.b, c.a), !c.meet);
}

// Layer 5 is in no list of ClientPlan, so the row {5, 0} covers a layer the plan doesn't mention:
// it must still meet scenery.
INSTANTIATE_TEST_SUITE_P(ClientLayers, DefaultMatrixTest,
                         ::testing::Values(LayerPairCase{10, 9, true},  // player missile, monster
                                           LayerPairCase{10, 11, true}, // own camp: the game filters camps
                                           LayerPairCase{12, 11, true}, LayerPairCase{12, 15, true},
                                           LayerPairCase{10, 12, false}, // missiles pass each other
                                           LayerPairCase{10, 10, false},
                                           LayerPairCase{10, 21, true}, // missile breaks a breakable
                                           LayerPairCase{11, 23, true}, // a fighter walks into one
                                           LayerPairCase{10, 18, true}, // missiles stop on walls
                                           LayerPairCase{14, 18, true}, // the dead stand on the ground
                                           LayerPairCase{14, 0, true}, LayerPairCase{14, 9, false},
                                           LayerPairCase{14, 10, false}, LayerPairCase{14, 21, false},
                                           LayerPairCase{14, 20, false},
                                           LayerPairCase{20, 11, true}, // traps catch fighters
                                           LayerPairCase{20, 10, false}, LayerPairCase{20, 18, false},
                                           LayerPairCase{9, 11, true}, LayerPairCase{5, 0, true}));

class LayerMatrixTest : public PhysicsTest {};

TEST_F(LayerMatrixTest, IgnoredLayersGiveNoTriggerEventsAndTurnBackOn) {
    Record(Capsule("Fighter", {0, 0, 0}, 0.5f, 2.0f, 9));
    Sphere("Missile", {0, 0, 0}, 0.3f, true, 10);
    Physics::IgnoreLayerCollision(9, 10);

    FixedStep(2);
    EXPECT_TRUE(log.empty());

    // The pair is named in the reverse order of the call that ignored it, so this also checks that
    // order doesn't matter. The two shapes have overlapped since they were created, so the enter
    // comes from the matrix change alone.
    Physics::IgnoreLayerCollision(10, 9, false);
    FixedStep();
    EXPECT_EQ(log, (std::vector<std::string>{"Fighter enter Missile"}));
}

TEST_F(LayerMatrixTest, OutOfRangeLayersAreRefusedAndReadAsIgnored) {
    // Both calls pair layer 3 with an invalid one, so a write that slipped through could show up
    // in layer 3's mask, which must stay full.
    Physics::IgnoreLayerCollision(3, 40);
    Physics::IgnoreLayerCollision(-1, 3);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(3, 40));
    EXPECT_EQ(world().LayerCollisionMask(3), PhysicsWorld::kAllLayers);
}

} // namespace
