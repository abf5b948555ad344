/*
 * Feeds pointer events straight into a joystick and checks where its knob goes, which coordinates
 * it raises and how it looks when held or at rest. The fixture builds the canvas, base, joystick
 * and knob by hand and collects the coordinates of the start, move and end events in one list, so
 * a test judges them by number and order. The table of cases sets the knob's offset directly and
 * checks the coordinates alone; the other tests go through press, drag and release.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "presentation/JoystickControl.h"
#include "support/EngineTest.h"

namespace {

using eng::Vector2;

// A 1280 x 720 canvas; the base rectangle at (100, 100) from the canvas centre, the joystick at the base's centre
// (screen point (740, 460)) and its knob, which the joystick takes under its own object at the start.
class JoystickFixture : public gc_test::EngineTest {
protected:
    JoystickFixture() {
        eng::GameObject* root = eng::GameObject::Create("Canvas");
        root->AddComponent<eng::ui::Canvas>();
        eng::GameObject* baseObject = eng::GameObject::Create("Base", root);
        base = &eng::ui::RectTransform::Of(*baseObject);
        base->anchoredPosition = {100, 100};
        eng::GameObject* area = eng::GameObject::Create("JoystickControl", baseObject);
        eng::ui::RectTransform::Of(*area);
        look = area->AddComponent<eng::ui::Image>();
        eng::GameObject* knobObject = eng::GameObject::Create("Handle", root);
        knob = &eng::ui::RectTransform::Of(*knobObject);
        held = eng::GameObject::Create("HeldLook", area);
        // Inactive while the references and lists are filled in, so the joystick's start-up finds
        // them complete.
        area->SetActive(false);
        joystick = area->AddComponent<Game::JoystickControl>();
        joystick->parent.Reset(base);
        joystick->handle.Reset(knob);
        joystick->ShowHideList.emplace_back(held);
        joystick->AlphaList.emplace_back(look);
        area->SetActive(true);
        // Runs the start-up, which moves the knob under the joystick. The listeners are added
        // afterwards, so the list begins empty.
        Step();
        for (auto* event :
             {&joystick->OnStartJoystickMovement, &joystick->OnJoystickMovement, &joystick->OnEndJoystickMovement})
            event->AddListener([this](Vector2 coordinates) { raised.push_back(coordinates); });
    }

    // Takes a screen point: the canvas centre (640, 360) plus the base's (100, 100) makes (740,
    // 460) the joystick's centre.
    eng::ui::PointerEventData At(Vector2 screenPoint) {
        eng::ui::PointerEventData data;
        data.position = screenPoint;
        return data;
    }

    eng::ui::RectTransform* base = nullptr;
    eng::ui::RectTransform* knob = nullptr;
    eng::ui::Image* look = nullptr;
    eng::GameObject* held = nullptr;
    Game::JoystickControl* joystick = nullptr;
    // One list for all three events; it keeps their order but not which event an entry came from.
    std::vector<Vector2> raised;
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

struct CoordinatesCase {
    const char* name;
    // Where the knob is put, measured from the joystick's centre.
    Vector2 offset;
    float radius;
    bool active;
    Vector2 expected;
};

class JoystickCoordinatesTest : public JoystickFixture, public ::testing::WithParamInterface<CoordinatesCase> {};

// Inside the radius the offset is divided by it: (12, 16) over 40 gives (0.3, 0.4). From the
// radius on only the direction counts: (300, 400) has length 500 and gives (0.6, 0.8). With radius
// 0 each offset is normalised, and an offset of zero has to give (0, 0) and not a division by
// zero.
TEST_P(JoystickCoordinatesTest, AreTheOffsetOverTheRadiusInsideItAndNormalisedFromItOn) {
    const CoordinatesCase& c = GetParam();
    joystick->radius = c.radius;
    knob->anchoredPosition = c.offset;
    // Set last: an inactive joystick reports (0, 0) although its knob is still out at 20.
    joystick->gameObject().SetActive(c.active);
    ExpectNear(joystick->Coordinates(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Offsets, JoystickCoordinatesTest,
                         ::testing::Values(CoordinatesCase{"AtTheRadius", {0, 40}, 40, true, {0, 1}},
                                           CoordinatesCase{"HalfTheRadius", {-20, 0}, 40, true, {-0.5f, 0}},
                                           CoordinatesCase{"Inside", {12, 16}, 40, true, {0.3f, 0.4f}},
                                           CoordinatesCase{"BeyondTheRadius", {300, 400}, 40, true, {0.6f, 0.8f}},
                                           CoordinatesCase{"RadiusZero", {3, 4}, 0, true, {0.6f, 0.8f}},
                                           CoordinatesCase{"RadiusZeroAtRest", {0, 0}, 0, true, {0, 0}},
                                           CoordinatesCase{"Inactive", {20, 0}, 40, false, {0, 0}}),
                         [](const ::testing::TestParamInfo<CoordinatesCase>& param) {
                             // Used as part of the test's name, so it must be unique and made of
                             // letters and digits only.
                             return std::string(param.param.name);
                         });

TEST_F(JoystickFixture, AtRestItIsHiddenWithTheKnobUnderItAndTheBaseRemembered) {
    EXPECT_FALSE(joystick->_IsShow);
    EXPECT_FALSE(held->activeSelf());
    // Half transparent at rest; a press brings the alpha to 1.
    EXPECT_FLOAT_EQ(look->color.a, 0.5f);
    EXPECT_EQ(knob->gameObject().parent(), &joystick->gameObject());
    EXPECT_EQ(joystick->InitParentPosition, Vector2(100, 100));
}

TEST_F(JoystickFixture, APressPutsTheKnobUnderTheFingerWithinTheRadiusAndShowsTheHeldLook) {
    auto down = At({740 + 30, 460});
    joystick->OnPointerDown(down);
    ExpectNear(knob->anchoredPosition, {30, 0});
    ASSERT_EQ(raised.size(), 1u);
    // 30 of a radius of 40.
    ExpectNear(raised[0], {0.75f, 0});
    EXPECT_TRUE(joystick->_IsShow);
    EXPECT_TRUE(held->activeSelf());
    EXPECT_FLOAT_EQ(look->color.a, 1.0f);

    // Far out: the knob stops at the radius; without a client object the smart joystick is off, so the base
    // stays.
    auto drag = At({740, 460 - 500});
    joystick->OnDrag(drag);
    // The pointer is 500 below the centre, the knob stops at 40, and the coordinates reach their
    // full length of 1.
    ExpectNear(knob->anchoredPosition, {0, -40});
    ExpectNear(raised.back(), {0, -1});
    EXPECT_EQ(base->anchoredPosition, Vector2(100, 100));
}

TEST_F(JoystickFixture, TheReleaseReportsTheHeldCoordinatesThenTheKnobSpringsBackAtItsRate) {
    auto down = At({740 + 40, 460});
    joystick->OnPointerDown(down);
    joystick->OnPointerUp(down);
    // One entry from the press and one from the release.
    ASSERT_EQ(raised.size(), 2u);
    ExpectNear(raised[1], {1, 0}); // taken before the knob moves back
    EXPECT_FALSE(joystick->_IsShow);
    EXPECT_FALSE(held->activeSelf());

    Step(1, 0.05f);
    // The rate is 4 per second: 0.05 s takes a fifth of the 40 away and leaves 32.
    ExpectNear(knob->anchoredPosition, {40 - 40 * 4 * 0.05f, 0});
    EXPECT_TRUE(joystick->_IsReturnHandle);
    // The return ends by itself, and by then the knob has to be within 0.001 of the centre.
    EXPECT_TRUE(StepUntil([&] { return !joystick->_IsReturnHandle; }, 100000));
    EXPECT_LT(knob->anchoredPosition.Magnitude(), 1e-3f);
}

TEST_F(JoystickFixture, ADragWithoutAPressOrAReleaseWithoutAHoldRaisesNothing) {
    auto drag = At({740 + 10, 460});
    // No press came first, so neither call may move the knob or raise an event.
    joystick->OnDrag(drag);
    joystick->OnPointerUp(drag);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(knob->anchoredPosition, Vector2(0, 0));
}

} // namespace
