/*
 * Checks that motions drive a figure model's parameters over time, that the model records what it
 * draws, and that components hear a camera render at the right point of a frame. Motion tests load
 * model and motion from in-memory bytes, start a MotionQueue and pass elapsed seconds to Update,
 * then read the result back from the model. Post-render tests run frames with Step and check the
 * strings that Listener components append to a list owned by the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/figure/EyeBlink.h"
#include "engine/figure/FigureBytesWriter.h"
#include "engine/figure/FigureModel.h"
#include "engine/figure/FigureMotion.h"
#include "engine/figure/ModelMatrix.h"
#include "engine/figure/MotionQueue.h"
#include "engine/render/Camera.h"
#include "engine/render/PostRenderReceiver.h"
#include "engine/render/RenderTexture.h"
#include "engine/routine/Routine.h"
#include "support/EngineTest.h"

namespace {

using eng::figure::FigureModel;
using eng::figure::FigureMotion;
using eng::figure::MotionQueue;

class MotionQueueTest : public ::testing::Test {
protected:
    std::shared_ptr<FigureModel> model = FigureModel::Load(figure_test::GoodModel().bytes, "m");
    std::shared_ptr<FigureMotion> once = FigureMotion::Load(figure_test::GoodMotion(false, 1000).bytes, "once");
    std::shared_ptr<FigureMotion> looped = FigureMotion::Load(figure_test::GoodMotion(true, 1000).bytes, "loop");
    MotionQueue queue;
    // Dereferences the optional that Parameter returns, so the model must have loaded and must
    // contain AngleX.
    float Angle() const { return *model->Parameter("AngleX"); }
};

TEST_F(MotionQueueTest, AMotionPlayedOnceWritesItsKeysThenItsLastValueAndFinishes) {
    EXPECT_TRUE(queue.IsFinished()) << "nothing started";
    queue.Start(once);
    EXPECT_FALSE(queue.IsFinished());
    queue.Update(*model, 0.25);
    EXPECT_FLOAT_EQ(Angle(), 10);
    queue.Update(*model, 0.5);
    EXPECT_FLOAT_EQ(Angle(), 10) << "past the middle, on the way back";
    EXPECT_FALSE(queue.IsFinished());
    // Overwrites the parameter from outside, so the 0 read next must come from the final update.
    // That update reaches 1.75 s of a 1 s motion and still writes the last key.
    model->SetParameter("AngleX", 5);
    queue.Update(*model, 1.0);
    EXPECT_FLOAT_EQ(Angle(), 0) << "the last key, not beyond";
    EXPECT_TRUE(queue.IsFinished());
}

TEST_F(MotionQueueTest, ALoopWrapsAndAQueueNobodyUpdatesKeepsItsPlace) {
    // Looping comes from the second argument, since the motion itself was built with false. After
    // 1.25 s the position wraps to 0.25 s, where the value is 10.
    queue.Start(once, true);
    queue.Update(*model, 1.25);
    EXPECT_FLOAT_EQ(Angle(), 10) << "a quarter into the second round";
    queue.Update(*model, 0);
    EXPECT_FLOAT_EQ(Angle(), 10);
    EXPECT_FALSE(queue.IsFinished());
    queue.StopAll();
    EXPECT_TRUE(queue.IsFinished());
    EXPECT_FALSE(queue.Update(*model, 0.1));
}

TEST_F(MotionQueueTest, ParametersStayInRangeAndOnesTheModelLacksAreSkipped) {
    figure_test::FigureBytesWriter w;
    w.Raw("FGMO").U16(1).U8(0).U8(0).U32(100).U16(2);
    // Two tracks with a single value apiece: 90 for AngleX, above the model's limit of 30, and one
    // for a name the model lacks, which must not create the parameter.
    w.Name("AngleX").U16(1).U32(0).F32(90).Name("Missing").U16(1).U32(0).F32(1);
    queue.Start(FigureMotion::Load(w.bytes, "wide"));
    queue.Update(*model, 0.05);
    EXPECT_FLOAT_EQ(Angle(), 30) << "clamped to the parameter's maximum";
    EXPECT_FALSE(model->Parameter("Missing").has_value());
}

TEST(FigureModelState, DrawRecordsTheFrameAndAReleasedModelDrawsNoMore) {
    auto model = FigureModel::Load(figure_test::GoodModel().bytes, "m");
    ASSERT_NE(model, nullptr);
    auto texture = eng::RenderTexture::Make(4, 4);
    EXPECT_TRUE(model->SetTexture(1, texture));
    EXPECT_FALSE(model->SetTexture(2, texture)) << "the model has two slots";
    EXPECT_TRUE(model->SetPartOpacity("Hat", 1));
    EXPECT_FALSE(model->SetPartOpacity("Cape", 1));
    model->SetParameter("AngleX", 12);
    model->Update();
    // Set after Update, so it must not reach the frame: Draw records the 12 that Update captured.
    model->SetParameter("AngleX", -4);
    model->Draw();
    const auto& frame = model->LastFrame();
    EXPECT_EQ(frame.parameterValues, (std::vector<float>{12, 1})) << "the values the update took";
    EXPECT_EQ(frame.partOpacities, (std::vector<float>{1, 1}));
    EXPECT_EQ(frame.boundSlots, (std::vector<bool>{false, true}));
    model->Release();
    // Both calls are still allowed after Release but do nothing, so the count stays at the one
    // earlier draw.
    model->Update();
    model->Draw();
    EXPECT_EQ(model->DrawCount(), 1);
    EXPECT_EQ(model->TextureAt(1), nullptr);
}

TEST(FigureModelMatrix, ScalesTheCanvasToTheWidthAndCentresIt) {
    eng::figure::ModelMatrix matrix(200, 100);
    matrix.SetWidth(1.5f);
    matrix.SetCenter(0, 0);
    // A negative width is ignored, so the scale stays 1.5 / 200 = 0.0075 and the height becomes
    // 100 * 0.0075 = 0.75, half on either side of the centre.
    matrix.SetWidth(-1);
    const auto m = matrix.Values();
    // Canvas top left (0, 0) and bottom right (200, 100), y down, land at (-0.75, 0.375) and (0.75, -0.375).
    const auto at = [&m](float x, float y) {
        // Values are column-major, with the translation in elements 12 and 13.
        return std::pair{m[0] * x + m[4] * y + m[12], m[1] * x + m[5] * y + m[13]};
    };
    EXPECT_FLOAT_EQ(at(0, 0).first, -0.75f);
    EXPECT_FLOAT_EQ(at(0, 0).second, 0.375f);
    EXPECT_FLOAT_EQ(at(200, 100).first, 0.75f);
    EXPECT_FLOAT_EQ(at(200, 100).second, -0.375f);
    EXPECT_EQ(m[15], 1);
}

TEST(FigureEyeBlink, OpensClosesAndOpensAgainEachCycle) {
    eng::figure::EyeBlink blink;
    blink.SetInterval(3000);
    blink.SetPhases(100, 100, 100);
    // One cycle is 3000 ms open, 100 closing, 100 closed and 100 opening, 3300 in total. 6350 is
    // thus 3050 into the second cycle, halfway through closing.
    const std::pair<double, float> cases[] = {{0, 1},       {2999, 1}, {3050, 0.5f}, {3150, 0},
                                              {3250, 0.5f}, {3300, 1}, {6350, 0.5f}};
    for (auto [ms, openness] : cases)
        EXPECT_FLOAT_EQ(blink.OpennessAt(ms), openness) << ms << " ms";
}

// Records when it hears its camera's post-render, next to the end-of-frame routines of the same frame.
class Listener : public eng::Component, public eng::PostRenderReceiver {
public:
    // Borrowed from the fixture and not checked for null, so it must be set before the first frame
    // runs.
    std::vector<std::string>* events = nullptr;
    void OnPostRender(eng::Camera& camera) override { events->push_back("render " + camera.gameObject().name()); }
    void LateUpdate() override { events->push_back("late"); }
    void Start() override { StartCoroutine(EndOfFrames()); }
    eng::Routine EndOfFrames() {
        while (true) {
            co_yield eng::WaitEndOfFrame{};
            events->push_back("end");
        }
    }
};

class PostRenderTest : public gc_test::EngineTest {
protected:
    Listener* On(eng::GameObject* object) {
        auto* listener = object->AddComponent<Listener>();
        listener->events = &events;
        return listener;
    }
    std::vector<std::string> events;
};

TEST_F(PostRenderTest, TheComponentsOfACameraHearItRenderAfterLateUpdateBeforeTheEndOfTheFrame) {
    eng::GameObject* figure = eng::GameObject::Create("Figure");
    eng::Camera* camera = figure->AddComponent<eng::Camera>();
    On(figure);
    Step();
    // The first frame runs Start, which launches the coroutine; clearing here leaves only the
    // second frame's entries to compare.
    events.clear();
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"late", "render Figure", "end"}));

    events.clear();
    camera->SetEnabled(false);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"late", "end"})) << "a disabled camera renders nothing";
}

TEST_F(PostRenderTest, OnlyTheCamerasOwnEnabledComponentsHearIt) {
    eng::GameObject* figure = eng::GameObject::Create("Figure");
    figure->AddComponent<eng::Camera>();
    eng::GameObject* elsewhere = eng::GameObject::Create("Elsewhere");
    On(elsewhere);
    Listener* off = On(figure);
    off->SetEnabled(false);
    Step(2);
    // Counts one string rather than comparing the list, because the listener on the other object
    // still adds its own entries.
    EXPECT_EQ(std::count(events.begin(), events.end(), "render Figure"), 0);
}

} // namespace
