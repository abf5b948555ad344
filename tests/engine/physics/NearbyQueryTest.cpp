#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/CharacterBody.h"

using namespace eng;
using namespace physics_test;

namespace {

// Queries and body moves look only at the colliders filed near them: whatever moved where, they must find what a
// test of every collider finds.
class NearbyQueryTest : public PhysicsTest {
protected:
    // Every collider's own ray test, in distance then creation order: what a query over every collider answers.
    static std::vector<std::string> EveryCollider(const std::vector<Collider*>& all, Vector3 origin, Vector3 direction,
                                                  float distance) {
        std::vector<std::pair<float, std::size_t>> hits;
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i]->IsRegistered())
                if (auto hit = all[i]->Raycast(origin, direction, distance)) hits.emplace_back(hit->distance, i);
        std::sort(hits.begin(), hits.end());
        std::vector<std::string> names;
        for (const auto& [d, i] : hits)
            names.push_back(all[i]->gameObject().name());
        return names;
    }
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const auto& hit : hits)
            names.push_back(hit.gameObject()->name());
        return names;
    }
    static std::vector<std::string> Names(const std::vector<Collider*>& found) {
        std::vector<std::string> names;
        for (const Collider* c : found)
            names.push_back(c->gameObject().name());
        return names;
    }
};

TEST_F(NearbyQueryTest, RaysFindWhatEveryColliderFindsAsCollidersMoveGrowAndLeave) {
    std::mt19937 random(4242);
    std::uniform_real_distribution<float> place(-60.0f, 60.0f);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> size(0.2f, 3.0f);
    std::vector<Collider*> all;
    for (int i = 0; i < 150; ++i) {
        const std::string name = "C" + std::to_string(i);
        const Vector3 at{place(random), unit(random) * 2, place(random)};
        if (i % 3 == 0)
            all.push_back(Sphere(name, at, size(random)));
        else if (i % 3 == 1)
            all.push_back(Box(name, at, {size(random), size(random), size(random)}));
        else
            all.push_back(Capsule(name, at, size(random) * 0.3f, size(random) * 2));
    }
    all.push_back(Box("Wide", {0, -1, 0}, {90, 0.5f, 3})); // more cells across than any collider is filed in
    all.push_back(Box("Far", {3.0e6f, 0, 0}, {1, 1, 1}));  // beyond the filed coordinates

    for (int round = 0; round < 6; ++round) {
        for (int ray = 0; ray < 120; ++ray) {
            const Vector3 origin{place(random), unit(random) * 2, place(random)};
            Vector3 direction{unit(random), unit(random) * 0.2f, unit(random)};
            if (direction.SqrMagnitude() < 1e-4f) direction = {1, 0, 0};
            // Short rays look up cells; the longest ones test every collider.
            const float distance = ray % 4 == 0 ? 1000.0f : 2.0f + static_cast<float>(ray % 40);
            EXPECT_EQ(Names(Physics::RaycastAll(origin, direction, distance)),
                      EveryCollider(all, origin, direction, distance))
                << "round " << round << " ray " << ray;
        }
        // Moves by hand (across cells, to negative cells, far away), growth, parents moved, leaving and coming
        // back: the next query sees all of it without a step.
        for (std::size_t i = static_cast<std::size_t>(round % 5); i < 150; i += 5) {
            Transform& t = all[i]->transform();
            switch ((i + static_cast<std::size_t>(round)) % 4) {
            case 0:
                t.localPosition = {place(random), t.localPosition.y, place(random)};
                break;
            case 1:
                t.localScale = t.localScale * 4.0f;
                break;
            case 2:
                all[i]->gameObject().SetActive(false);
                break;
            default:
                all[i]->gameObject().SetActive(true);
                t.localPosition += Vector3{4.0f, 0, -4.0f};
                break;
            }
        }
    }
    EXPECT_EQ(Names(Physics::RaycastAll({3.0e6f, 0, -10}, {0, 0, 1}, 20.0f)), std::vector<std::string>{"Far"});
}

struct EdgeCase {
    const char* name;
    Vector3 box;    // a 1 m box's centre
    Vector3 origin; // a ray going +z from here, 3 m long
    bool found;
};

class NearbyEdgeTest : public NearbyQueryTest, public ::testing::WithParamInterface<EdgeCase> {};

// A box straddling or touching a cell edge (every 4 m), at negative coordinates, and rays that end or pass
// exactly at the edge of a cell.
TEST_P(NearbyEdgeTest, RaysAndOverlapsFindBoxesAtCellEdges) {
    const EdgeCase& c = GetParam();
    Box("B", c.box, {1, 1, 1});
    EXPECT_EQ(Physics::Raycast(c.origin, {0, 0, 1}, 3.0f).has_value(), c.found);
    // The sphere touching the box's face nearest the origin side.
    const Vector3 face = c.box - Vector3{0, 0, 0.5f};
    EXPECT_EQ(Names(Physics::OverlapSphere(face - Vector3{0, 0, 0.25f}, 0.26f)), std::vector<std::string>{"B"});
}

INSTANTIATE_TEST_SUITE_P(Cells, NearbyEdgeTest,
                         ::testing::Values(EdgeCase{"Straddling", {4.0f, 0, 4.0f}, {4.0f, 0, 1.0f}, true},
                                           EdgeCase{"FaceOnTheEdge", {3.5f, 0, 8.5f}, {3.9f, 0, 5.0f}, true},
                                           EdgeCase{"RayEndsAtTheFace", {0.5f, 0, 8.5f}, {0.5f, 0, 5.0f}, true},
                                           EdgeCase{"RayStopsShort", {0.5f, 0, 8.5f}, {0.5f, 0, 4.9f}, false},
                                           EdgeCase{"Negative", {-4.0f, 0, -4.0f}, {-4.2f, 0, -7.5f}, true},
                                           EdgeCase{
                                               "NegativeJustOutside", {-4.0f, 0, -4.0f}, {-4.6f, 0, -7.0f}, false}),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Bodies moving among many others: a body stops at another that was moved in front of it by hand in the same
// frame, far from where the world last saw it, and at a wall filed in other cells than the body.
TEST_F(NearbyQueryTest, ABodyStopsAtWhatWasMovedInFrontOfItAndAtAWallAcrossCells) {
    Box("Floor", {0, -0.5f, 0}, {200, 1, 200});
    std::vector<CharacterBody*> crowd;
    for (int i = 0; i < 40; ++i)
        crowd.push_back(
            Object("Body" + std::to_string(i), {-50.0f + 2.5f * i, 0.01f, 30.0f})->AddComponent<CharacterBody>());
    auto* hero = Object("Hero", {0.5f, 0.01f, 0.5f})->AddComponent<CharacterBody>();
    FixedStep();

    // Body 7 goes from x = -32.5, z = 30 to just ahead of the hero.
    crowd[7]->transform().localPosition = {3.5f, 0.01f, 0.5f};
    for (int i = 0; i < 30; ++i)
        hero->Move({0.1f, 0, 0});
    EXPECT_NEAR(hero->transform().position().x, 3.5f - 1.0f - hero->skinWidth, 0.02f)
        << "stopped by the body moved in front of it (unstopped it would reach 3.5)";

    Box("Wall", {8.0f, 1.0f, -10.0f}, {1, 4, 6}); // face at x = 7.5, across the cells at x = 4 and z = -8
    hero->transform().localPosition = {5.0f, 0.01f, -10.0f};
    for (int i = 0; i < 40; ++i)
        hero->Move({0.1f, 0, 0});
    EXPECT_NEAR(hero->transform().position().x, 7.5f - 0.5f - hero->skinWidth, 2e-3f);
}

} // namespace
