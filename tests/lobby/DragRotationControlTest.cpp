/*
 * Checks a control that turns a target object, either by a fixed step per drag event or by itself
 * frame after frame; pressing the pointer halts the automatic turn until it is lifted or leaves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/widgets/DragRotationControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "support/EngineTest.h"

namespace {

class DragRotationControlTest : public gc_test::EngineTest {
protected:
    DragRotationControlTest() {
        target = eng::GameObject::Create("Model");
        drag = eng::GameObject::Create("Drag")->AddComponent<Game::DragRotationControl>();
        drag->Target.Reset(target);
    }
    static eng::ui::PointerEventData At(float x, float y) {
        eng::ui::PointerEventData data;
        data.position = {x, y};
        return data;
    }
    // The target's turn about the vertical axis in degrees, in -180..180.
    float Yaw() const {
        // A turn of -5 can read back as 355, so values above 180 are shifted into the negative
        // half.
        float yaw = target->transform().eulerAngles().y;
        if (yaw > 180) yaw -= 360;
        return yaw;
    }

    eng::GameObject* target = nullptr;
    Game::DragRotationControl* drag = nullptr;
};

TEST_F(DragRotationControlTest, EachDragEventTurnsByTheSpeedWhateverTheDistanceTheWayDecidingTheSense) {
    struct Case {
        const char* name;
        float x, y;
        float turn;
    };
    // The order matters, as a move is measured from the position before it. "straight up" goes
    // from (201, 100) to (201, 300), a horizontal change of 0 that gives -5; "left" goes from x
    // 201 to 150 and gives +5. The sign thus follows the horizontal change alone.
    const Case cases[] = {
        {"one pixel right", 101, 100, -5},
        {"a hundred pixels right", 201, 100, -5},
        {"straight up", 201, 300, -5},
        {"straight down", 201, 200, -5},
        {"left", 150, 200, 5},
        {"left and up", 100, 260, 5},
    };
    auto down = At(100, 100);
    drag->OnPointerDown(down);
    EXPECT_TRUE(drag->IsDrag);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float before = Yaw();
        auto move = At(c.x, c.y);
        drag->OnDrag(move);
        EXPECT_NEAR(Yaw() - before, c.turn, 1e-3f);
        EXPECT_FLOAT_EQ(drag->LastPosition.x, c.x);
    }
}

TEST_F(DragRotationControlTest, AutoTurningStopsWhileAFingerIsDownAndResumesWhenItLiftsOrLeaves) {
    drag->Auto = true;
    Step(3);
    const float turned = Yaw();
    EXPECT_NEAR(turned, 1.5f, 1e-3f) << "half a degree per frame";
    auto down = At(10, 10);
    drag->OnPointerDown(down);
    Step(3);
    EXPECT_NEAR(Yaw(), turned, 1e-3f);
    drag->OnPointerUp(down);
    Step(2);
    EXPECT_NEAR(Yaw(), turned + 1, 1e-3f);
    // A press followed at once by an exit must leave nothing held, so two more frames add 2 * 0.5
    // = 1 degree.
    drag->OnPointerDown(down);
    drag->OnPointerExit(down);
    Step(2);
    EXPECT_NEAR(Yaw(), turned + 2, 1e-3f);
}

} // namespace
