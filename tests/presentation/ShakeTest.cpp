/*
 * Checks the shake arithmetic on its own first, then the component that applies it to an object
 * frame by frame. The step function takes its state by reference, so a run is four values that
 * successive calls count down and finally zero. The component tests step the engine and read the
 * same kind of state back from the component's fields.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "presentation/Shake.h"
#include "presentation/ShakeObject.h"
#include "support/EngineTest.h"

namespace {

struct ShakeStepRun {
    eng::Vector3 vector{0, 2, 0};
    float frequency = 10;
    float period = 0.5f;
    float remaining = 0.5f;
};

TEST(ShakeStep, StartsAtTheRemainingFractionOfItsAmplitudeAndClearsItselfAtTheEnd) {
    ShakeStepRun run;
    const eng::Vector3 first = Game::StepShake(run.vector, run.frequency, run.period, run.remaining, 0.125f);
    // 0.375 s left: sin(0.375 x 10) x 0.375 of the vector.
    EXPECT_NEAR(first.y, 2 * std::sin(3.75f) * 0.375f, 1e-5f);
    EXPECT_FLOAT_EQ(run.remaining, 0.375f);
    // Three more steps of 0.125 s bring 0.375 down to exactly 0, since these values are exact in
    // binary. The step that reaches the end also zeroes the vector, frequency and period.
    for (int i = 0; i < 3; ++i)
        Game::StepShake(run.vector, run.frequency, run.period, run.remaining, 0.125f);
    EXPECT_LE(run.remaining, 0.0f);
    EXPECT_EQ(run.vector, eng::Vector3::zero);
    EXPECT_EQ(run.frequency, 0.0f);
    EXPECT_EQ(run.period, 0.0f);
    EXPECT_EQ(Game::StepShake(run.vector, run.frequency, run.period, run.remaining, 0.1f), eng::Vector3::zero);
}

TEST(ShakeStep, MoreThanOneSecondLeftShakesAtFullAmplitude) {
    ShakeStepRun run{{1, 0, 0}, 3, 3, 3};
    // The step leaves 2.5 s. The fading factor is capped at 1, so the offset is plain sin(2.5 x
    // 3).
    const eng::Vector3 offset = Game::StepShake(run.vector, run.frequency, run.period, run.remaining, 0.5f);
    EXPECT_NEAR(offset.x, std::sin(2.5f * 3), 1e-5f);
}

class ShakeObjectTest : public gc_test::EngineTest {};

TEST_F(ShakeObjectTest, PlaysInUnscaledTimeWhileTheGameIsPausedAndSettlesBackOnItsPlace) {
    eng::GameObject* object = eng::GameObject::Create("Star");
    // Set before the component is added, because the component takes this position as its resting
    // place.
    object->transform().localPosition = {5, 1, 0};
    auto* shake = object->AddComponent<Game::ShakeObject>();
    Step();
    EXPECT_EQ(shake->DefaultPos, (eng::Vector3{5, 1, 0}));
    eng::Time::SetTimeScale(0);
    shake->StartShake({0, 1, 0}, 10, 0.5f);
    Step(1, 0.1f);
    EXPECT_NEAR(shake->_UpdateShakeTime, 0.4f, 1e-5f) << "the shake runs on while the time scale is 0";
    // 0.1 s of real time leaves 0.4 s: the resting height 1 plus sin(0.4 x 10) x 0.4.
    EXPECT_NEAR(object->transform().localPosition.y, 1 + std::sin(4.0f) * 0.4f, 1e-4f);
    // A new shake replaces the running one.
    shake->StartShake({0, 0, 2}, 5, 2);
    EXPECT_FLOAT_EQ(shake->_UpdateShakeTime, 2);
    EXPECT_FLOAT_EQ(shake->_ShakeTime, 2);
    // 3 s outlast the 2 s shake; the 6 s after that let the object return to its place.
    Step(30, 0.1f);
    EXPECT_EQ(shake->_ShakeVector, eng::Vector3::zero);
    Step(60, 0.1f);
    EXPECT_NEAR((object->transform().localPosition - eng::Vector3{5, 1, 0}).Magnitude(), 0, 1e-3f);
    eng::Time::SetTimeScale(1);
}

TEST_F(ShakeObjectTest, TheTestSwitchStartsTheSampleShakeOnceAndClearsItself) {
    auto* shake = eng::GameObject::Create("Star")->AddComponent<Game::ShakeObject>();
    shake->Test = true;
    Step();
    EXPECT_FALSE(shake->Test);
    EXPECT_EQ(shake->_ShakeVector, (eng::Vector3{0.03f, 0.02f, 0}));
    EXPECT_FLOAT_EQ(shake->_ShakeFrequency, 100);
    // The frame that starts the sample takes nothing off its 0.5 s.
    EXPECT_FLOAT_EQ(shake->_UpdateShakeTime, 0.5f);
}

} // namespace
