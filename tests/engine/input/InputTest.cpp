/*
 * Checks how device events turn into per-frame input state. Calls such as PressKey, TouchBegin and
 * MouseMove queue an event on the one shared Input and the following Step applies it, so tests
 * queue, step and then read. Down and up edges last a single frame, whereas held keys and
 * positions stay until another event changes them. Connecting gamepads, by contrast, takes effect
 * without a step.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class InputTest : public gc_test::EngineTest {
protected:
    Input& in() { return Input::Get(); }
};

// Counts, from Update, the frames in which Escape reads as gone down.
class BackKeyWatcher : public Component {
public:
    int downFrames = 0;
    // Reads the key from inside the frame, as a component would. A count above 1 would mean that
    // the down edge lingered.
    void Update() override { downFrames += Input::Get().GetKeyDown(KeyCode::Escape) ? 1 : 0; }
};

TEST_F(InputTest, KeyDownIsTrueForExactlyOneFrameWhileHeldStaysTrue) {
    in().PressKey(KeyCode::F1);
    EXPECT_FALSE(in().GetKeyDown(KeyCode::F1)); // not before the next frame
    Step();
    EXPECT_TRUE(in().GetKeyDown(KeyCode::F1));
    EXPECT_TRUE(in().GetKey(KeyCode::F1));
    Step();
    EXPECT_FALSE(in().GetKeyDown(KeyCode::F1));
    EXPECT_TRUE(in().GetKey(KeyCode::F1));
    in().ReleaseKey(KeyCode::F1);
    Step();
    EXPECT_TRUE(in().GetKeyUp(KeyCode::F1));
    EXPECT_FALSE(in().GetKey(KeyCode::F1));
    Step();
    EXPECT_FALSE(in().GetKeyUp(KeyCode::F1));
}

TEST_F(InputTest, ABackKeyTapIsSeenAsDownByUpdateInOneFrameOnly) {
    auto* watcher = GameObject::Create("W")->AddComponent<BackKeyWatcher>();
    in().TapKey(KeyCode::Escape);
    Step(5);
    EXPECT_EQ(watcher->downFrames, 1);
}

TEST_F(InputTest, PressAndReleaseBeforeOneFrameAreADownFrameThenAnUpFrame) {
    in().PressKey(KeyCode::Space);
    // Both events arrive before a frame, yet the release waits for the second one; applied
    // together, the press could be missed.
    in().ReleaseKey(KeyCode::Space);
    Step();
    EXPECT_TRUE(in().GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(in().GetKeyUp(KeyCode::Space));
    Step();
    EXPECT_FALSE(in().GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(in().GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, TouchesGoThroughBeganMovedStationaryEndedAndThenVanish) {
    // 3 is the finger's id, while GetTouch takes an index into the current touches, hence
    // GetTouch(0).
    in().TouchBegin(3, {10, 20});
    Step();
    ASSERT_EQ(in().touchCount(), 1);
    EXPECT_EQ(in().GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in().GetTouch(0).fingerId, 3);
    EXPECT_TRUE(in().AnyInputDown());
    // A touch counts as input but not as a key, whereas a mouse button does count as a key.
    EXPECT_FALSE(in().AnyKeyDown());
    in().TouchMove(3, {15, 30});
    Step();
    EXPECT_EQ(in().GetTouch(0).phase, TouchPhase::Moved);
    // (15, 30) - (10, 20) = (5, 10). A frame with no further move then turns the phase to
    // Stationary and keeps the position.
    EXPECT_EQ(in().GetTouch(0).deltaPosition, (Vector2{5, 10}));
    Step();
    EXPECT_EQ(in().GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(in().GetTouch(0).position, (Vector2{15, 30}));
    in().TouchEnd(3);
    Step();
    EXPECT_EQ(in().GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(in().touchCount(), 0);
    EXPECT_EQ(in().GetTouch(0).fingerId, 0); // out of range reads as a default touch
}

TEST_F(InputTest, ATouchThatBeginsAndEndsBeforeOneFrameIsStillSeenBeginning) {
    in().TouchBegin(0, {1, 1});
    // As with keys, the end is held back a frame so that Began is seen first.
    in().TouchEnd(0);
    Step();
    ASSERT_EQ(in().touchCount(), 1);
    EXPECT_EQ(in().GetTouch(0).phase, TouchPhase::Began);
    Step();
    EXPECT_EQ(in().GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, MouseReportsPositionMovementButtonsAndScrollPerFrame) {
    EXPECT_FALSE(in().mousePresent());
    in().MouseMove({100, 50});
    in().MousePress(0);
    in().MouseScroll({0, 1});
    Step();
    EXPECT_TRUE(in().mousePresent());
    EXPECT_EQ(in().mousePosition(), (Vector2{100, 50}));
    EXPECT_TRUE(in().GetMouseButtonDown(0));
    EXPECT_TRUE(in().AnyKeyDown());
    EXPECT_EQ(in().mouseScrollDelta(), (Vector2{0, 1}));
    in().MouseMove({110, 40});
    Step();
    // (110, 40) - (100, 50) = (10, -10). Movement and scroll belong to one frame and drop to zero
    // when nothing new arrives, while the button stays held.
    EXPECT_EQ(in().mouseDelta(), (Vector2{10, -10}));
    EXPECT_FALSE(in().GetMouseButtonDown(0));
    EXPECT_TRUE(in().GetMouseButton(0));
    EXPECT_EQ(in().mouseScrollDelta(), Vector2::zero);
    Step();
    EXPECT_EQ(in().mouseDelta(), Vector2::zero);
    EXPECT_FALSE(in().GetMouseButton(7)); // out of range
}

TEST_F(InputTest, GamepadButtonsAreHeldFromTheNextFrameAndOnlyWhileAPadIsConnected) {
    in().PressGamepadButton(8);
    in().ReleaseGamepadButton(8);                    // queued with its press: one frame later
    in().PressGamepadButton(Input::kGamepadButtons); // out of range: ignored
    Step();
    EXPECT_FALSE(in().GetGamepadButton(8)); // no pad connected
    in().ConnectGamepads(1);
    EXPECT_EQ(in().connectedGamepads(), 1);
    // The press was recorded while no pad was connected and shows as soon as one is, without
    // another step.
    EXPECT_TRUE(in().GetGamepadButton(8));
    EXPECT_FALSE(in().GetGamepadButton(Input::kGamepadButtons));
    Step();
    EXPECT_FALSE(in().GetGamepadButton(8));
    in().ConnectGamepads(-2);
    EXPECT_EQ(in().connectedGamepads(), 0);
    in().ConnectGamepads(2);
    in().PressGamepadButton(0);
    Step();
    in().Reset();
    EXPECT_EQ(in().connectedGamepads(), 0);
    EXPECT_FALSE(in().GetGamepadButton(0));
}

struct AxisCase {
    std::vector<KeyCode> held;
    // Passed to SetAxis for Horizontal only, so the vertical result depends on keys alone.
    float injected;
    float horizontal;
    float vertical;
};

// Adds WithParamInterface rather than TestWithParam because InputTest already brings in the gtest
// Test base.
class AxisTest : public InputTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(AxisTest, CombinesArrowsWasdAndInjectedValuesClampedToOne) {
    const AxisCase& c = GetParam();
    for (KeyCode k : c.held)
        in().PressKey(k);
    in().SetAxis("Horizontal", c.injected);
    Step();
    EXPECT_FLOAT_EQ(in().GetAxis("Horizontal"), c.horizontal);
    EXPECT_FLOAT_EQ(in().GetAxis("Vertical"), c.vertical);
}

// Opposite keys cancel, so A with D gives 0. Two keys for the same direction plus 0.5 would exceed
// the range and are clamped to 1.
INSTANTIATE_TEST_SUITE_P(Keys, AxisTest,
                         ::testing::Values(AxisCase{{}, 0.0f, 0.0f, 0.0f}, AxisCase{{KeyCode::D}, 0.0f, 1.0f, 0.0f},
                                           AxisCase{{KeyCode::LeftArrow, KeyCode::W}, 0.0f, -1.0f, 1.0f},
                                           AxisCase{{KeyCode::A, KeyCode::D}, 0.0f, 0.0f, 0.0f},
                                           AxisCase{{KeyCode::RightArrow, KeyCode::D}, 0.5f, 1.0f, 0.0f},
                                           AxisCase{{KeyCode::S}, -0.25f, -0.25f, -1.0f}));

TEST(KeyCodeTest, NamesRoundTripAndCommonSpellingsParse) {
    // Names must be unique from 1 up to the last code, since two codes sharing a name couldn't
    // both parse back. Value 0 is left out.
    for (int i = 1; i < kKeyCodeCount; ++i) {
        const auto key = static_cast<KeyCode>(i);
        EXPECT_EQ(ParseKeyCode(KeyCodeName(key)), key) << KeyCodeName(key);
    }
    // Parsing ignores case, takes "back" for Escape and reads a bare digit as the Alpha key.
    EXPECT_EQ(ParseKeyCode("escape"), KeyCode::Escape);
    EXPECT_EQ(ParseKeyCode("back"), KeyCode::Escape);
    EXPECT_EQ(ParseKeyCode("7"), KeyCode::Alpha7);
    EXPECT_EQ(ParseKeyCode("w"), KeyCode::W);
    EXPECT_FALSE(ParseKeyCode("NoSuchKey").has_value());
    EXPECT_EQ(KeyCodeName(static_cast<KeyCode>(9999)), "None");
}

} // namespace
