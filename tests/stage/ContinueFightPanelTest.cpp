/*
 * Checks the countdown that decides whether a continuous run goes on: running out answers true,
 * cancelling answers false. The first fixture opens the panel on a test canvas, steps the clock by
 * hand and compares the numbers shown with the answers recorded by its callback. The second opens
 * it inside an entered stage, where a cancel also changes the stored switch and the level info.
 * Both wait until the panel holds its callback, since it can be found before that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/storage/StoredSettings.h"
#include "progression/StageControl.h"
#include "progression/ui/team/EnterSceneUIControl.h"
#include "stage/ContinueFightPanel.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageInstall.h"
#include "support/client/BattlePlayTest.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::ContinueFightPanel;

// The shipped countdown panel on a main canvas, stepped in frames of the engine's manual clock (the device
// clock of the test), with the answers it gives recorded.
class ContinueFightTest : public gc_test::ScreenTest {
protected:
    ContinueFightTest() { Game::InstallStage(services); }

    // Opens the panel and steps until it is there.
    ContinueFightPanel* Show() {
        ContinueFightPanel::ShowPanel([this](bool go) { answers.push_back(go); });
        ContinueFightPanel* panel = OpenedPanel<ContinueFightPanel>();
        // The countdown shown belongs to this call only once the callback is set. If the wait runs
        // out the panel is returned all the same.
        if (panel) StepUntil([panel] { return static_cast<bool>(panel->Callback); }, 20);
        return panel;
    }
    // Steps frames of the length, recording each new number shown, until an answer came or the frames ran out.
    std::vector<std::string> CountFor(ContinueFightPanel& panel, float frame, int frames) {
        // The list starts with the number already on display, so the first one is recorded without
        // a change and back() has an element to read. The loop stops at any recorded answer, so
        // answers must be empty on entry.
        std::vector<std::string> shown{panel.ContinuousFightTime->text};
        for (int i = 0; i < frames && answers.empty(); ++i) {
            Step(1, frame);
            if (panel.ContinuousFightTime->text != shown.back()) shown.push_back(panel.ContinuousFightTime->text);
        }
        return shown;
    }
    double Now() const { return engine->clock().RealSeconds(); }

    eng::StoredSettings::Scope stored;
    std::vector<bool> answers;
};

TEST_F(ContinueFightTest, CountsFourToOneOnTheDeviceClockThenContinuesAtFourSecondsEvenWhilePaused) {
    ContinueFightPanel* panel = Show();
    ASSERT_NE(panel, nullptr);
    const double start = Now();
    // Scaled time stands still from here, so only a countdown on the real clock can finish. 200
    // frames of 0.05 s allow 10 s, and the loop ends early at the answer.
    eng::Time::SetTimeScale(0);
    const std::vector<std::string> shown = CountFor(*panel, 0.05f, 200);
    eng::Time::SetTimeScale(1);
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1"}));
    EXPECT_EQ(answers, std::vector<bool>{true});
    // The tolerance is a little over two frames of 0.05 s, because the answer can only come on a
    // frame.
    EXPECT_NEAR(Now() - start, 4.0, 0.11);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(ContinueFightTest, AFrameOverASecondSkipsNumbersButNeverTheContinue) {
    ContinueFightPanel* panel = Show();
    ASSERT_NE(panel, nullptr);
    // The frames end at 1.6, 3.2 and 4.8 s. One whole second gone shows 3, three whole seconds
    // gone show 1, and the third frame is past 4 s and answers, so 2 is never shown.
    const std::vector<std::string> shown = CountFor(*panel, 1.6f, 10);
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "1"}));
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(ContinueFightTest, ASecondCountdownInTheSceneStartsAgainAtFourAndAnswersItsOwnCaller) {
    ContinueFightPanel* first = Show();
    ASSERT_NE(first, nullptr);
    CountFor(*first, 0.1f, 100);
    ASSERT_EQ(answers, std::vector<bool>{true});
    // The first answer would otherwise stop CountFor before its first frame.
    answers.clear();

    ContinueFightPanel* second = Show();
    ASSERT_EQ(second, first) << "the registry hands the held panel back";
    EXPECT_TRUE(second->gameObject().activeSelf());
    const std::vector<std::string> shown = CountFor(*second, 0.1f, 100);
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1"}));
    EXPECT_EQ(answers, std::vector<bool>{true});
}

// In a stage entered for a continuous run.
class ContinueFightInStageTest : public gc_test::BattlePlayTest {};

TEST_F(ContinueFightInStageTest, CancelAnswersNoOnceStoresTheSwitchOffAndEndsTheLevelsContinuousFight) {
    // The test keeps a share of the same object the stage works on, so it can see the flag change
    // after the cancel.
    auto info = std::make_shared<Game::LoadLevelInfo>("2", false);
    info->IsContinuousFight = true;
    ASSERT_TRUE(EnterLevel(info));
    // Stored as on beforehand, so the 0 read at the end must have been written by the cancel. The
    // default of -1 there tells a missing key from a stored 0.
    eng::StoredSettings::Instance().SetInt(Game::EnterSceneUIControl::ContinuousFightKey, 1);
    std::vector<bool> answers;
    ContinueFightPanel::ShowPanel([&answers](bool go) { answers.push_back(go); });
    ContinueFightPanel* panel = nullptr;
    ASSERT_TRUE(TickUntil([&] {
        panel = engine->FindObjectOfType<ContinueFightPanel>();
        return panel && panel->Callback;
    }));
    Tick(30);
    ASSERT_TRUE(panel->CancelButton);
    panel->CancelButton->onClick.Invoke();
    // At 30 ticks a second this is 5 s, longer than the whole countdown, so a continue that was
    // still pending would show up as a second answer.
    Tick(150);
    EXPECT_EQ(answers, std::vector<bool>{false}) << "no continue follows the cancel";
    EXPECT_EQ(eng::StoredSettings::Instance().GetInt("ContinuousFightToggle", -1), 0);
    EXPECT_FALSE(info->IsContinuousFight);
    EXPECT_EQ(Game::StageControl::Instance()->CurrentLevelInfo, info);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

} // namespace
