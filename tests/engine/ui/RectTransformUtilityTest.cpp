/*
 * Checks the conversions between screen points and rectangles: projecting a screen point onto a
 * rectangle's plane, with and without a camera, and moving a rectangle so that its pivot lands on
 * a given screen point. The camera tests fix an 800 by 400 screen and move or turn the rectangle
 * to put its plane ahead of, behind or edge-on to the camera. The conversion reports success as a
 * bool and writes the point through its last argument.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

using eng::Vector2;
using eng::Vector3;
namespace rtu = eng::ui::RectTransformUtility;

class RectTransformUtilityTest : public ui_test::UiTest {
protected:
    eng::Camera* MakeCamera() {
        // Fixing the size makes (400, 200) the exact screen centre, which the tests use as the ray
        // straight ahead.
        engine->System<eng::RenderSystem>().SetScreenSize(800, 400);
        return eng::GameObject::Create("Camera")->AddComponent<eng::Camera>();
    }
    static void ExpectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_NEAR(a.z, b.z, 1e-3f);
    }
};

TEST_F(RectTransformUtilityTest, WithoutACameraTheScreenPointIsTheWorldPoint) {
    auto& rect = eng::ui::RectTransform::Of(*Place("Hand", nullptr, {10, 10, 20, 20}));
    // A start value unlike the expected one shows that all three coordinates are written, z
    // included.
    Vector3 world{9, 9, 9};
    ASSERT_TRUE(rtu::ScreenPointToWorldPointInRectangle(rect, {300, 40}, nullptr, world));
    ExpectNear(world, {300, 40, 0});
}

TEST_F(RectTransformUtilityTest, ACameraRayMeetsTheRectanglesPlaneAtItsDepth) {
    eng::Camera* camera = MakeCamera();
    auto& rect = eng::ui::RectTransform::Of(*Place("Hand", nullptr, {10, 10, 20, 20}));
    rect.transform().SetPosition({0, 0, 10});
    Vector3 world;
    ASSERT_TRUE(rtu::ScreenPointToWorldPointInRectangle(rect, {400, 200}, camera, world));
    ExpectNear(world, {0, 0, 10}); // the screen centre lies straight ahead
    ASSERT_TRUE(rtu::ScreenPointToWorldPointInRectangle(rect, {600, 300}, camera, world));
    EXPECT_NEAR(world.z, 10, 1e-3f);
    // Projecting the point back must return the same pixel, with the depth of 10 as z. This checks
    // an off-centre ray without spelling out the camera's field of view.
    ExpectNear(camera->WorldToScreenPoint(world), {600, 300, 10});
}

TEST_F(RectTransformUtilityTest, APlaneAlongTheRayOrBehindTheCameraGivesNoPointAndKeepsTheOldOne) {
    eng::Camera* camera = MakeCamera();
    auto& rect = eng::ui::RectTransform::Of(*Place("Hand", nullptr, {10, 10, 20, 20}));
    const Vector3 before{1, 2, 3};
    // Both failing calls share this variable, so one check at the end covers them.
    Vector3 world = before;
    rect.transform().SetPosition({0, 0, -10});
    EXPECT_FALSE(rtu::ScreenPointToWorldPointInRectangle(rect, {400, 200}, camera, world)) << "behind the camera";
    rect.transform().SetPosition({0, 0, 10});
    // A quarter turn about y swings the rectangle's normal from the z axis to the x axis. The
    // central ray runs along z, so it is parallel to the plane and never meets it.
    rect.transform().SetRotation(eng::Quaternion::Euler(0, 90, 0));
    EXPECT_FALSE(rtu::ScreenPointToWorldPointInRectangle(rect, {400, 200}, camera, world)) << "edge-on";
    ExpectNear(world, before);
}

TEST_F(RectTransformUtilityTest, SettingThePivotScreenPositionMovesTheRectangleThroughScaledParents) {
    canvas->scaleFactor = 2;
    eng::GameObject* parent = Place("Parent", nullptr, {100, 50, 200, 200});
    // The canvas factor of 2 and this 0.5 multiply to 1 for the child, while the parent's own
    // offset is scaled by 2 alone, so a move that ignored either scale would miss the target.
    parent->transform().localScale = {0.5f, 0.5f, 1};
    auto& rect = eng::ui::RectTransform::Of(*Place("Hand", parent, {0, 0, 20, 20}));
    // Place leaves the pivot at the lower left corner. With a central pivot the requested point
    // and the rectangle's centre coincide, so the checks can use Center().
    rect.pivot = {0.5f, 0.5f};
    rtu::SetPivotScreenPosition(rect, {500, 300});
    const eng::Rect placed = rect.ScreenRect();
    EXPECT_NEAR(placed.Center().x, 500, 1e-3f);
    EXPECT_NEAR(placed.Center().y, 300, 1e-3f);
}

} // namespace
