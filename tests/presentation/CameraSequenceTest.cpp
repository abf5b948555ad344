/*
 * Runs camera sequences, animation events and a periodic shaker against a small battle stage and
 * checks what they do to the camera, the display and the render settings. The fixture creates the
 * stage's partners, stores them in the stage's references and steps the engine once, so the
 * components are running when a test body begins. Tests then add an object of their own, call its
 * event or let time pass with Step and StepUntil, and read the outcome from the shared camera,
 * hud, stage and render system. That shared state carries over between the cases of a loop, so
 * loops reset what the next case depends on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "combat/FighterFixture.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/RenderSystem.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/CameraAnimatorControl.h"
#include "presentation/CameraShakeControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/PostProcessingControl.h"
#include "presentation/TimeFunctionControl.h"
#include "presentation/UserControl.h"
#include "support/SourceDir.h"

namespace {

// A battle stage with its main camera (the battle camera on it), the player's input, a display with its camera-track
// panel, and the main player.
class SequenceTest : public combat_test::FighterTest {
protected:
    SequenceTest() {
        stage = MakeStage();
        eng::GameObject* view = eng::GameObject::Create("Main Camera");
        view->SetTag("MainCamera");
        view->AddComponent<eng::Camera>();
        camera = view->AddComponent<Game::GameCameraControl>();
        stage->GameCameraControl.Reset(camera);
        input = stage->gameObject().AddComponent<Game::UserControl>();
        stage->UserControl.Reset(input);
        hud = eng::GameObject::Create("HUD")->AddComponent<Game::BattleHUDControl>();
        hud->CameraTrackPanel.Reset(eng::GameObject::Create("CameraTrackPanel", &hud->gameObject()));
        // Starts inactive, so that finding it active later proves the sequence switched it on.
        hud->CameraTrackPanel->SetActive(false);
        stage->BattleHUDControl.Reset(hud);
        stage->MainPlayerControl.Reset(MakeReadyFighter("Main"));
        Step();
    }

    // Builds a one-second sequence whose animated point stands at (3, 4, 5). Smoothing is off so
    // that the camera lands exactly on the point and can be compared without a tolerance. The
    // object disappears when the sequence ends, so callers that look at it afterwards hold it in
    // an eng::Ref.
    Game::CameraAnimatorControl* Sequence() {
        eng::GameObject* object = eng::GameObject::Create("Sequence");
        auto* sequence = object->AddComponent<Game::CameraAnimatorControl>();
        sequence->Duration = 1;
        eng::GameObject* point = eng::GameObject::Create("Point", object);
        point->transform().SetPosition({3, 4, 5});
        sequence->CameraTransform.Reset(point);
        sequence->IsSmooth = false;
        return sequence;
    }

    eng::RenderSystem& Render() { return engine->System<eng::RenderSystem>(); }

    Game::BattleStageControl* stage = nullptr;
    Game::GameCameraControl* camera = nullptr;
    Game::UserControl* input = nullptr;
    Game::BattleHUDControl* hud = nullptr;
};

// Both ways of ending must undo the same list of changes. Running them in one test also shows that
// a second sequence can take over again after the first has given everything back.
TEST_F(SequenceTest, ASkipAndTheNaturalEndRestoreTheSameState) {
    for (const bool skip : {true, false}) {
        SCOPED_TRACE(skip ? "skipped" : "natural end");
        // The Ref turns false once the object is destroyed, where a plain pointer would be left
        // dangling.
        const eng::Ref<Game::CameraAnimatorControl> sequence(Sequence());
        // The first frame takes control away from the player and the display; the camera's
        // position is checked only after the second.
        Step();
        EXPECT_FALSE(camera->enabled());
        EXPECT_FALSE(input->enabled());
        EXPECT_FALSE(hud->Visiable());
        EXPECT_TRUE(hud->CameraTrackPanel->activeSelf());
        EXPECT_EQ(hud->CameraAnimatorControl.Get(), sequence.Get());
        EXPECT_TRUE(stage->isStopHelpers);
        Step();
        EXPECT_EQ(camera->transform().position(), (eng::Vector3{3, 4, 5})) << "the camera takes the animated point";

        // The skip goes through the display, which holds the running sequence. The natural end
        // needs more than the Duration of 1 s: 70 frames of 1/60 s are about 1.17 s.
        if (skip)
            hud->OnCloseCameraTrack();
        else
            Step(70);
        Step();
        EXPECT_FALSE(sequence) << "the sequence object is gone";
        EXPECT_TRUE(camera->enabled());
        EXPECT_TRUE(input->enabled());
        EXPECT_TRUE(hud->Visiable());
        EXPECT_FALSE(hud->CameraTrackPanel->activeSelf());
        EXPECT_FALSE(hud->CameraAnimatorControl);
        EXPECT_FALSE(stage->isStopHelpers);
    }
}

TEST_F(SequenceTest, TheDemoBossOpeningShakesTheCameraAndEndsWithItsAnimation) {
    // The resource folder is a static setting that outlives the fixture, which is why the test
    // sets it a second time at its end.
    eng::Folders::SetResources((gc_test::SourceDir() / "resources").string());
    const auto source = eng::Resources::LoadTemplate("Camera/BossOpening");
    ASSERT_NE(source, nullptr);
    const eng::Ref<eng::GameObject> opening(eng::Instantiate(*source));
    Step(30); // 0.5 s: past the shake event
    EXPECT_TRUE(camera->IsShaking());
    EXPECT_FLOAT_EQ(camera->_ShakeFrequency, 70);
    EXPECT_FALSE(hud->Visiable());
    // 97 % of two seconds is 1.94 s, about 117 frames from the start. Some 87 of them remain after
    // the 30 already stepped, well inside the limit of 150.
    ASSERT_TRUE(StepUntil([&] { return !opening; }, 150)) << "ends at 97 % of its two-second clip";
    EXPECT_TRUE(hud->Visiable());
    EXPECT_TRUE(camera->enabled());
    eng::Folders::SetResources("");
}

TEST_F(SequenceTest, AnUnlimitedSequenceEndsOnlyByTheSkip) {
    Game::CameraAnimatorControl* sequence = Sequence();
    sequence->IsUnlimite = true;
    const eng::Ref<Game::CameraAnimatorControl> held(sequence);
    // Two seconds, twice the Duration, so a sequence that still obeyed its Duration would be gone
    // by now.
    Step(120);
    ASSERT_TRUE(held);
    hud->OnCloseCameraTrack();
    Step();
    EXPECT_FALSE(held);
}

// The argument holds the strength and the seconds, parted by an underscore: "0.5_1.2" gives the
// vector (0.5, 0.5, 0.5) and a shake time of 1.2. IsDirectCallCamera decides whether the battle
// camera or the component itself takes the shake.
TEST_F(SequenceTest, AShakeEventNeedsTwoNumbersAndGoesToTheBattleCameraWhenAskedTo) {
    auto* events = eng::GameObject::Create("Events")->AddComponent<Game::CameraShakeControl>();
    struct Case {
        const char* argument;
        bool direct;
        bool cameraShakes;
        bool ownShakes;
    };
    // The last two rows lack a second number and have a first part that is not a number. Neither
    // may start a shake on the camera or on the component.
    const Case cases[] = {{"0.5_1.2", true, true, false},
                          {"0.5_1.2", false, false, true},
                          {"0.5", true, false, false},
                          {"a_1", true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.argument << (c.direct ? " to the camera" : " on itself"));
        // No frame passes between the cases, so the 1.2 s of an earlier one would still be running
        // and would hide a missing shake.
        camera->_UpdateShakeTime = 0;
        events->_UpdateShakeTime = 0;
        events->IsDirectCallCamera = c.direct;
        eng::log::Capture log;
        // Calling by name also checks that the component answers to the message "OnShake", which a
        // direct call would not.
        events->gameObject().SendMessage("OnShake", std::string(c.argument));
        EXPECT_EQ(camera->IsShaking(), c.cameraShakes);
        EXPECT_EQ(events->_UpdateShakeTime > 0, c.ownShakes);
        const bool shook = c.cameraShakes || c.ownShakes;
        EXPECT_EQ(log.Contains(eng::log::Level::Warning, "OnShake"), !shook);
        if (c.cameraShakes) {
            EXPECT_EQ(camera->_ShakeVector, (eng::Vector3{0.5f, 0.5f, 0.5f}));
            EXPECT_FLOAT_EQ(camera->_ShakeFrequency, 70);
            EXPECT_FLOAT_EQ(camera->_UpdateShakeTime, 1.2f);
        }
    }
}

TEST_F(SequenceTest, TheUpVectorEventTakesThreeNumbersAndIgnoresAnythingElseWithAWarning) {
    auto* events = eng::GameObject::Create("Events")->AddComponent<Game::CameraShakeControl>();
    // This event parts its numbers with commas, while the shake and sky colour events use
    // underscores.
    events->OnUpVector("0,0.5,1");
    EXPECT_EQ(camera->TargetUpVector, (eng::Vector3{0, 0.5f, 1}));
    // Too few numbers, a part that is no number, and no text. The vector must stay whole: "1,x,3"
    // may not leave its 1 behind in x.
    for (const char* bad : {"1,2", "1,x,3", ""}) {
        eng::log::Capture log;
        events->OnUpVector(bad);
        EXPECT_EQ(camera->TargetUpVector, (eng::Vector3{0, 0.5f, 1})) << bad;
        EXPECT_TRUE(log.Contains(eng::log::Level::Warning, "OnUpVector")) << bad;
    }
}

TEST_F(SequenceTest, TheSkyColourEventTintsSkyEquatorAndGroundForSixHundredFrames) {
    const eng::Color red = eng::Color::Opaque(1, 0, 0);
    const eng::Color green = eng::Color::Opaque(0, 1, 0);
    const eng::Color blue = eng::Color::Opaque(0, 0, 1);
    struct Case {
        const char* argument;
        eng::Color sky;
        eng::Color equator;
        eng::Color ground;
    };
    // Channels run from 0 to 255 in groups of three. One group colours all three parts; with two,
    // the second goes to the equator and the ground still takes the first; with three, each part
    // has its own.
    const Case cases[] = {{"255_0_0", red, red, red},
                          {"255_0_0_0_255_0", red, green, red},
                          {"255_0_0_0_255_0_0_0_255", red, green, blue}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        auto* events = eng::GameObject::Create("Events")->AddComponent<Game::CameraShakeControl>();
        const eng::Color grey = eng::Color::Opaque(0.5f, 0.5f, 0.5f);
        Render().ambientSkyColor = Render().ambientEquatorColor = Render().ambientGroundColor = grey;
        events->OnSkyColor(c.argument);
        Step(600, 1.0f / 30);
        // Compares within 0.01 per channel and leaves alpha out, because the tint only has to come
        // close to its goal.
        const auto near = [](eng::Color a, eng::Color b) {
            return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
        };
        EXPECT_TRUE(near(Render().ambientSkyColor, c.sky));
        EXPECT_TRUE(near(Render().ambientEquatorColor, c.equator));
        EXPECT_TRUE(near(Render().ambientGroundColor, c.ground));
        // After 600 frames the routine has stopped.
        Render().ambientSkyColor = grey;
        // A routine that was still running would pull the sky away from grey in these frames, so
        // the comparison is exact.
        Step(5);
        EXPECT_EQ(Render().ambientSkyColor, grey);
        eng::Destroy(&events->gameObject());
        Step();
    }
    auto* events = eng::GameObject::Create("Events")->AddComponent<Game::CameraShakeControl>();
    // The count must be right and each part a number. In the last text the first group is valid,
    // yet the bad second group rejects the whole event.
    for (const char* bad : {"255_0", "255_x_0", "255_0_0_0_y_0"}) {
        eng::log::Capture log;
        events->OnSkyColor(bad);
        EXPECT_TRUE(log.Contains(eng::log::Level::Warning, "OnSkyColor")) << bad;
    }
    Render().ambientSkyColor = blue;
    Step(10);
    EXPECT_EQ(Render().ambientSkyColor, blue) << "an ignored event starts no tint";
}

TEST_F(SequenceTest, AMotionBlurOfZeroSecondsOnlyFadesFromItsStartAndThenSwitchesOff) {
    camera->gameObject().AddComponent<eng::PostProcessingBehaviour>();
    const auto profile = camera->PostProcessingControl().PostProcessingProfile;
    ASSERT_NE(profile, nullptr);
    auto* events = eng::GameObject::Create("Events")->AddComponent<Game::CameraShakeControl>();
    // With zero seconds there is no time to rise, so the peak has to be the starting intensity,
    // which the checks place above 0.05 and at most 0.3.
    events->MotionBlur("0");
    float highest = 0;
    int frames = 0;
    const bool ended = StepUntil([&] {
        highest = std::max(highest, profile->chromaticAberration.intensity);
        ++frames;
        // The first look does not count, since the effect may still be off before the event has
        // taken hold.
        return !profile->chromaticAberration.enabled && frames > 1;
    });
    ASSERT_TRUE(ended);
    EXPECT_LE(highest, 0.3f) << "no rise";
    EXPECT_GT(highest, 0.05f);
    EXPECT_FLOAT_EQ(profile->chromaticAberration.intensity, 0);
}

TEST_F(SequenceTest, APeriodicShakerShakesTheBattleCameraAtItsPeriod) {
    auto* shaker = eng::GameObject::Create("Shaker")->AddComponent<Game::TimeFunctionControl>();
    shaker->Period = 1;
    shaker->CameraShakeSetting.ShakePeriod = 0.25f;
    // Whether or not this starting frame counts, the first check falls at 0.5 or 0.75 s, before
    // the Period of 1, and the second at 1.25 or 1.5 s, after it.
    Step(1, 0.25f); // started
    Step(2, 0.25f);
    EXPECT_FALSE(camera->IsShaking()) << "half a period";
    Step(3, 0.25f);
    EXPECT_TRUE(camera->IsShaking());
    EXPECT_FLOAT_EQ(camera->_ShakeFrequency, 80);
    EXPECT_EQ(camera->_ShakeVector, (eng::Vector3{0.5f, 0.5f, 0.5f}));
}

} // namespace
