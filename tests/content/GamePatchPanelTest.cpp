/*
 * Shows the patch panel in a stepped UI scene and checks what it does to the camera, music, time
 * scale, progress bar and background pictures. The panel reads its progress from the
 * GamePatchDownload control, which the tests set by hand in place of a real transfer. Fake device
 * and application services supply the network type and count quit requests. Changes to the control
 * become visible only after a step, so the tests set values, step, and then read the panel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/GamePatchDownload.h"
#include "content/GamePatchPanel.h"
#include "core/ui/UiToolkitTest.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/device/FakeApplication.h"
#include "engine/device/FakeDevice.h"
#include "engine/device/ServicesOverride.h"
#include "engine/render/Camera.h"
#include "support/client/FakeClientLinks.h"
#include "support/client/FakeConfirm.h"

using Game::GamePatchDownload;
using Game::GamePatchPanel;

namespace {

using Box = Game::MessageBoxControl;

// The toolkit's scene with a main camera, a patch control and recording device services.
class GamePatchPanelTest : public ui_toolkit_test::UiToolkitTest {
protected:
    GamePatchPanelTest() {
        eng::RegisterEngineComponents();
        device = std::make_shared<eng::device::FakeDevice>();
        application = std::make_shared<eng::device::FakeApplication>();
        services.services().SetDevice(device);
        services.services().SetApplication(application);
        // The tag marks this camera as the main one; the tests read its culling mask to see what
        // the panel changed.
        eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<eng::Camera>();
        download = &GamePatchDownload::Create();
    }
    // The scene goes first, so that the panel is destroyed while the control it reads still
    // exists.
    ~GamePatchPanelTest() override {
        engine.reset();
        GamePatchDownload::DestroyCurrent();
    }

    // Waits until the panel is active and has either run the callback or opened a box. If the wait
    // runs out, a panel that was found is still returned, so callers check called themselves. The
    // callback keeps the pointer, so the flag must outlive the panel's use of it.
    GamePatchPanel* Show(bool* called) {
        GamePatchPanel::ShowPanel([called] { *called = true; });
        GamePatchPanel* panel = nullptr;
        StepUntil(
            [&] {
                panel = canvasObject->GetComponentInChildren<GamePatchPanel>(true);
                return panel && panel->gameObject().activeInHierarchy() && (*called || Box::IsShow());
            },
            20);
        return panel;
    }
    // Gives the index of the active picture, or -1 when there is none. A second active one fails
    // the test on the spot.
    int ActiveBackground(GamePatchPanel& panel) {
        int active = -1;
        for (std::size_t i = 0; i < panel.BGList.size(); ++i) {
            if (panel.BGList[i]->activeSelf()) {
                EXPECT_EQ(active, -1) << "two pictures are active";
                active = static_cast<int>(i);
            }
        }
        return active;
    }

    eng::device::ServicesOverride services;
    std::shared_ptr<eng::device::FakeDevice> device;
    std::shared_ptr<eng::device::FakeApplication> application;
    eng::Camera* camera = nullptr;
    GamePatchDownload* download = nullptr;
};

TEST_F(GamePatchPanelTest, OnWiFiItShowsTheProgressAndGoesOnWithoutABox) {
    // Time starts out stopped so that the check for 1 below proves the panel restored it.
    eng::Time::SetTimeScale(0);
    // Held by reference, so the check below sees the music started after this line.
    const std::string& music = gc_test::UseFakeMusic()->playing;
    bool called = false;
    GamePatchPanel* panel = Show(&called);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(called);
    EXPECT_FALSE(Box::IsShow());
    EXPECT_TRUE(panel->Progress->activeSelf());
    EXPECT_FALSE(panel->TapPlay->activeSelf());
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    // Only bit 5 is set, which limits the camera to layer 5 while the panel is up. Hide brings
    // back all 32 bits.
    EXPECT_EQ(camera->cullingMask, 1u << 5);
    EXPECT_EQ(music, panel->BGM);
    EXPECT_EQ(panel->ProgressText->text, GamePatchPanel::CheckingKey); // no texts loaded: the key

    GamePatchPanel::Hide();
    Step(2);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(camera->cullingMask, 0xFFFFFFFFu);
}

// One answer to the mobile network question. With boxCannotShow set the question itself fails to
// open, and that has to count as a refusal even though the automatic answer is Yes.
struct NetworkCase {
    const char* name;
    Box::AutoAnswerMode answer;
    bool boxCannotShow;
    bool goesOn;
};

class GamePatchPanelMobile : public GamePatchPanelTest, public ::testing::WithParamInterface<NetworkCase> {};

TEST_P(GamePatchPanelMobile, OnAMobileNetworkOnlyYesGoesOnAndAnyOtherAnswerQuits) {
    device->reachability = eng::device::Reachability::Mobile;
    gc_test::AnswerBoxes(GetParam().answer);
    if (GetParam().boxCannotShow) {
        // Puts an unusable document under the box's name. The cache is cleared afterwards so that
        // a template loaded earlier is not used instead.
        ASSERT_TRUE(eng::Resources::AddDocument(Box::Name, "not a template"));
        eng::Resources::ClearCache();
    }
    bool called = false;
    ASSERT_NE(Show(&called), nullptr);
    Step(5);
    EXPECT_EQ(called, GetParam().goesOn);
    // Exactly one of the two outcomes happens: the callback runs, or a single quit is requested.
    EXPECT_EQ(application->quitRequestCount(), GetParam().goesOn ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, GamePatchPanelMobile,
                         ::testing::Values(NetworkCase{"Yes", Box::AutoAnswerMode::Yes, false, true},
                                           NetworkCase{"No", Box::AutoAnswerMode::No, false, false},
                                           NetworkCase{"QuestionCannotBeShown", Box::AutoAnswerMode::Yes, true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(GamePatchPanelTest, TheBarSlidesUpButDropsAtOnceWhenTheProgressFalls) {
    bool called = false;
    GamePatchPanel* panel = Show(&called);
    ASSERT_NE(panel, nullptr);
    download->Downloading = true;
    download->SetDownloadPatchFile("d2.zip");
    download->SetProgressLine(100, "done line");
    // One frame of 0.25 s must leave the bar part of the way up. The 60 frames further down, 15 s
    // in all, bring it close to full.
    Step(1, 0.25f);
    EXPECT_GT(panel->NowProgress, 0.01f);
    EXPECT_LT(panel->NowProgress, 1.0f);
    EXPECT_EQ(panel->FileName->text, "d2.zip");
    EXPECT_EQ(panel->ProgressText->text, "done line");
    EXPECT_FLOAT_EQ(panel->ProgressBar->fillAmount(), panel->NowProgress);
    Step(60, 0.25f);
    EXPECT_GT(panel->NowProgress, 0.99f);

    // A fall is not animated: one frame after the value drops to 0 the bar is at 0 too.
    download->SetProgressLine(0, "unpacking line");
    Step(1, 0.25f);
    EXPECT_EQ(panel->NowProgress, 0.0f);

    // Between a transfer and its unpacking the bar holds its value.
    download->SetProgressLine(50, "ignored");
    // Cleared before the next step, so no frame sees the value 50 while a transfer is on, and both
    // bar and text stay as they were.
    download->Downloading = false;
    Step(4, 0.25f);
    EXPECT_EQ(panel->NowProgress, 0.0f);
    EXPECT_EQ(panel->ProgressText->text, "unpacking line");
}

TEST_F(GamePatchPanelTest, APanelShownAfterFiveSecondsMovesAtOnceThenEveryFiveSeconds) {
    Step(60, 0.1f); // 6 s of application time before the panel exists
    bool called = false;
    GamePatchPanel* panel = Show(&called);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->BGList.size(), 3u);
    // The clock is already past 5 s, so the first frame moves from picture 0 to 1. The next 49
    // frames add 4.9 s and change nothing, 2 more pass 5 s and give picture 2, and another 50 wrap
    // round to 0.
    Step(1, 0.1f); // the panel's first frame
    EXPECT_EQ(ActiveBackground(*panel), 1);
    Step(49, 0.1f);
    EXPECT_EQ(ActiveBackground(*panel), 1);
    Step(2, 0.1f);
    EXPECT_EQ(ActiveBackground(*panel), 2);
    Step(50, 0.1f);
    EXPECT_EQ(ActiveBackground(*panel), 0);
    // Going back from 0 wraps to the last picture, 2.
    panel->OnChangeBG(false);
    EXPECT_EQ(ActiveBackground(*panel), 2);

    // With no pictures there is nothing to wrap around, so the selection must stay at 2.
    panel->BGList.clear();
    panel->OnChangeBG(true);
    EXPECT_EQ(panel->_NowSelect, 2);
}

TEST_F(GamePatchPanelTest, TapToPlaySwapsTheProgressForTheButtonThatRunsTheCallback) {
    int taps = 0;
    GamePatchPanel::ShowTapPlay([&taps] { ++taps; });
    GamePatchPanel* panel = nullptr;
    // The predicate also stores the panel it finds, so the pointer is set once the wait succeeds.
    ASSERT_TRUE(StepUntil([&] { return (panel = canvasObject->GetComponentInChildren<GamePatchPanel>(true)); }, 20));
    Step();
    EXPECT_FALSE(panel->Progress->activeSelf());
    EXPECT_TRUE(panel->TapPlay->activeSelf());
    ASSERT_TRUE(panel->TapPlayButton->Press());
    EXPECT_EQ(taps, 1);
}

} // namespace
