/*
 * Tests which world points and layers a projector reaches. Each coverage case builds its own
 * projector at the same place, so that only the projection settings and the point vary, and the
 * layer test checks the mask alone.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Projector.h"
#include "support/EngineTest.h"

namespace {

class ProjectorTest : public gc_test::EngineTest {};

struct ProjectorCase {
    const char* name;
    bool orthographic;
    // Which meaning applies depends on the orthographic flag of the same row.
    float size; // orthographic half-height, or the field of view
    float aspect;
    eng::Vector3 point;
    bool covered;
};

// A ground marker 5 units up, turned 90 degrees about the world's right axis so that it projects downward, and
// scaled up: the scale must not widen the projection.
TEST_F(ProjectorTest, ADownwardProjectorCoversItsFootprintOnTheGround) {
    // At height 5, ground points lie at depth 5. Size 1 covers 1 unit to each side, and aspect 2
    // widens that to 2 along x only. With a far plane of 20 the projection ends at y = -15, so y =
    // -20 is out. A 90 degree view is as wide to each side as it is deep: 5 units on the ground,
    // but 1 unit at y = 4.
    const ProjectorCase cases[] = {
        {"under the centre", true, 1, 1, {0, 0, 0}, true},
        {"inside the corner", true, 1, 1, {0.9f, 0, -0.9f}, true},
        {"just outside the side", true, 1, 1, {1.1f, 0, 0}, false},
        {"outside along the other axis", true, 1, 1, {0, 0, 1.1f}, false},
        {"a larger size reaches it", true, 3, 1, {2.5f, 0, 2.5f}, true},
        {"a wide aspect reaches sideways only", true, 1, 2, {1.5f, 0, 0}, true},
        {"a wide aspect keeps its depth", true, 1, 2, {0, 0, 1.5f}, false},
        {"above the projector", true, 1, 1, {0, 6, 0}, false},
        {"past the far plane", true, 1, 1, {0, -20, 0}, false},
        {"perspective widens with depth", false, 90, 1, {4.9f, 0, 0}, true},
        {"perspective near the top is narrow", false, 90, 1, {1.1f, 4, 0}, false},
    };
    for (const ProjectorCase& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject* object = eng::GameObject::Create("Warning");
        object->transform().SetPosition({0, 5, 0});
        object->transform().SetRotation(eng::Quaternion::Euler({90, 0, 0}));
        // If scale counted, size 1 would reach 4 units and the rows at 1.1 would wrongly be
        // covered.
        object->transform().localScale = {4, 4, 4};
        auto* projector = object->AddComponent<eng::Projector>();
        projector->orthographic = c.orthographic;
        if (c.orthographic)
            projector->orthographicSize = c.size;
        else
            projector->fieldOfView = c.size;
        projector->aspectRatio = c.aspect;
        projector->farClipPlane = 20;
        EXPECT_EQ(projector->Covers(c.point), c.covered);
    }
}

TEST_F(ProjectorTest, IgnoredLayersReceiveNothing) {
    auto* projector = eng::GameObject::Create("Warning")->AddComponent<eng::Projector>();
    // The mask holds one bit per layer number, and a set bit excludes that layer.
    projector->ignoreLayers = (1u << 9) | (1u << 11);
    EXPECT_FALSE(projector->ProjectsOnLayer(9));
    EXPECT_FALSE(projector->ProjectsOnLayer(11));
    EXPECT_TRUE(projector->ProjectsOnLayer(0));
}

} // namespace
