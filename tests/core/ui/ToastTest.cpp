/*
 * Drives queued toasts, general toasts and the fight value popup by stepping frames of a fixed
 * length, then reads back what hangs under the canvases. Queued toasts share the static
 * StackMessageList, so several tests check that it is empty again once the toasts have ended.
 * ToastTest supplies the texts and the search helpers, and the parameterised fixtures build on it
 * to run one scenario over a table of timings or values. CountStep is checked separately as plain
 * arithmetic, without a scene.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UiToolkitTest.h"
#include "core/ui/FightValueUpMessageUI.h"
#include "support/client/FakeClientLinks.h"

namespace ui_toolkit_test {

using Game::FightValueUpMessageUI;
using Game::FloatingUpMessage;
using Fast = Game::FloatingUpMessage_Fast;

class ToastTest : public UiToolkitTest {
protected:
    // Fixed texts make the popup's expected strings exact, such as "Up 5" from "Up {0}". Other
    // keys come back unchanged.
    ToastTest() {
        gc_test::UseUiTexts([](std::string_view key) {
            if (key == "UI_FightingValueUp") return std::string("Up {0}");
            if (key == "UI_FightingValueDown") return std::string("Down {0}");
            return std::string(key);
        });
    }
    // Steps frames of 1/100 s and records the game time at which each queued toast first appears.
    std::vector<double> AppearanceTimes(int expected, int maxFrames = 200) {
        std::vector<double> times;
        int seen = 0;
        for (int i = 0; i < maxFrames && seen < expected; ++i) {
            Step(1, 0.01f);
            // Counts the active toasts on screen at this moment, not those shown so far. A later
            // toast is therefore noticed only while the earlier ones are still up; if one closed
            // first, the count would not rise above seen.
            const int now = CountUnder<Fast>(*canvasObject, false);
            for (; seen < now; ++seen)
                times.push_back(eng::Time::time());
        }
        return times;
    }
    // Inactive objects are searched too, so null means that the popup is gone and not merely
    // hidden.
    FightValueUpMessageUI* Popup() { return canvasObject->GetComponentInChildren<FightValueUpMessageUI>(true); }
};

TEST_F(ToastTest, ThreeQueuedToastsInOneFrameAppearPointThreeSecondsApart) {
    const double start = eng::Time::time();
    Fast::Show("a");
    Fast::Show("b");
    Fast::Show("c");
    const std::vector<double> times = AppearanceTimes(3);
    ASSERT_EQ(times.size(), 3u);
    // The tolerance of 0.015 s allows for the frame of 0.01 s that has to pass before a toast can
    // be seen.
    EXPECT_NEAR(times[0] - start, 0.0, 0.015);
    EXPECT_NEAR(times[1] - start, 0.3, 0.015);
    EXPECT_NEAR(times[2] - start, 0.6, 0.015);
}

struct BurstCase {
    float sentAt;   // seconds after the burst began, with its two toasts still on screen
    double shownAt; // when the third toast appears
};

class ToastBurstTest : public ToastTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(ToastBurstTest, AThirdMessageWaitsForItsPlaceOrShowsNextFrameWhenThatHasPassed) {
    const double start = eng::Time::time();
    Fast::Show("a");
    Fast::Show("b");
    StepSeconds(GetParam().sentAt, 0.01f);
    // Both earlier toasts must still be up, or the wait for a count of three below would prove
    // nothing.
    ASSERT_EQ(CountUnder<Fast>(*canvasObject, false), 2);
    Fast::Show("c");
    // The limit of 100 frames turns a toast that never comes into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 100 && CountUnder<Fast>(*canvasObject, false) < 3; ++i)
        Step(1, 0.01f);
    ASSERT_EQ(CountUnder<Fast>(*canvasObject, false), 3);
    EXPECT_NEAR(eng::Time::time() - start, GetParam().shownAt, 0.015);
}

// Places in a burst lie 0.3 s apart, so the third is at 0.6 s. Sent at 0.5 s, the message waits
// for it; sent at 0.8 s, that place has passed and it shows one frame later, at 0.81 s.
INSTANTIATE_TEST_SUITE_P(Bursts, ToastBurstTest, ::testing::Values(BurstCase{0.5f, 0.6}, BurstCase{0.8f, 0.81}));

TEST_F(ToastTest, EveryQueuedToastGivesItsEntryBackWhenItEndsByAnyCause) {
    Fast::Show("a");
    Fast::Show("b");
    Step(2, 0.01f);
    // Only 0.02 s have passed, so "b" is still waiting for its place at 0.3 s when the scene
    // changes.
    ASSERT_EQ(CountUnder<Fast>(*canvasObject, false), 1);
    // A scene change takes the toast on screen; the one still waiting shows later and closes normally.
    Game::CanvasControl::OnChangeScene();
    StepSeconds(2.0f, 0.01f);
    EXPECT_TRUE(Fast::StackMessageList.empty());
    // A new burst starts at once.
    Fast::Show("c");
    Step(1, 0.01f);
    EXPECT_EQ(CountUnder<Fast>(*canvasObject, false), 1);
}

TEST_F(ToastTest, AQueuedToastWhoseTemplateIsMissingGivesItsEntryBack) {
    // An empty document under the template's name leaves nothing to build the toast from, yet its
    // entry must still leave the list.
    eng::Resources::AddDocument(Fast::Name, "[]");
    Fast::Show("a");
    Step(2);
    EXPECT_TRUE(Fast::StackMessageList.empty());
}

TEST_F(ToastTest, AGeneralToastGoesUnderTheLobbyBarWhenAskedAndThereIsOneElseUnderTheTopCanvas) {
    Game::CanvasControl* further = AddFurtherCanvas("TopCanvas");
    // Sent before the lobby bar is set in the client services, so it falls back to the top canvas
    // even though it asks for the bar.
    FloatingUpMessage::ShowMessage("outside the lobby", true, 0);
    eng::GameObject* bar = eng::ui::CreateUIObject("LobbyToolBar", canvasObject);
    auto lobbyBar = std::make_shared<gc_test::FakeLobbyBar>();
    lobbyBar->bar = bar;
    Game::ClientServices::Current().Set<Game::LobbyBarView>(lobbyBar);
    FloatingUpMessage::ShowMessage("in the lobby", true, 0);
    FloatingUpMessage::ShowMessage("not on the bar", false, 0.2f);
    Step();
    auto* first = further->gameObject().GetComponentInChildren<FloatingUpMessage>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Message->text, "outside the lobby");
    ASSERT_NE(bar->GetComponentInChildren<FloatingUpMessage>(), nullptr);
    EXPECT_EQ(bar->GetComponentInChildren<FloatingUpMessage>()->Message->text, "in the lobby");
    // Inactive toasts count here as well, so the message delayed by 0.2 s is not under this canvas
    // in any form yet.
    EXPECT_EQ(CountUnder<FloatingUpMessage>(further->gameObject()), 1);
    StepSeconds(0.25f);
    EXPECT_EQ(CountUnder<FloatingUpMessage>(further->gameObject()), 2);
    // Each toast closes itself when its rise ends.
    StepSeconds(2.0f);
    EXPECT_EQ(CountUnder<FloatingUpMessage>(*canvasObject) + CountUnder<FloatingUpMessage>(further->gameObject()), 0);
}

struct FightCase {
    std::int64_t from;
    std::int64_t to;
    std::string change;
    std::size_t colour;
    int steps; // counting steps shown after the start value, at 0.02 s a frame
};

class FightValueTest : public ToastTest, public ::testing::WithParamInterface<FightCase> {};

TEST_P(FightValueTest, ShowsTheChangeCountsToTheTargetHoldsAndCloses) {
    const FightCase& c = GetParam();
    FightValueUpMessageUI::Show(c.from, c.to, 0);
    FightValueUpMessageUI* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->AddNumber->text, c.change);
    EXPECT_EQ(popup->AddNumber->color, popup->CustomColor[c.colour]);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_EQ(popup->Number->text, std::to_string(c.from));

    // Record every value shown, frame by frame, one fixed step per frame.
    std::vector<std::string> shown;
    for (int i = 0; i < 400 && Popup(); ++i) {
        // Stores a value only when it differs from the last one, so frames that hold a number add
        // nothing.
        if (shown.empty() || shown.back() != Popup()->Number->text) shown.push_back(Popup()->Number->text);
        Step(1, 0.02f);
    }
    EXPECT_EQ(Popup(), nullptr);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), std::to_string(c.to));
    // The first entry is the start value, hence the minus one.
    EXPECT_EQ(static_cast<int>(shown.size()) - 1, c.steps);
}

// An unchanged value counts as a rise of 0. From 1000 to 900 at 0.02 s a frame the step is 2,
// giving 50 steps; a change of 5 moves by the minimum of 1, giving 5.
INSTANTIATE_TEST_SUITE_P(Changes, FightValueTest,
                         ::testing::Values(FightCase{1000, 1000, "Up 0", 0, 0}, FightCase{1000, 900, "Down 100", 1, 50},
                                           FightCase{1000, 1005, "Up 5", 0, 5}));

struct StepCase {
    std::int64_t difference;
    float frame;
    std::int64_t step;
};

class FightValueStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(FightValueStepTest, TheStepSpreadsTheChangeOverTheCountingTimeAndIsNeverBelowOne) {
    EXPECT_EQ(FightValueUpMessageUI::CountStep(GetParam().difference, 1.0f, GetParam().frame), GetParam().step);
}

// With one second of counting, 6000 at 1/60 s gives 100 a frame. Differences of 5 and 0 are raised
// to 1, and a frame of zero length takes the whole 1000 at once.
INSTANTIATE_TEST_SUITE_P(Steps, FightValueStepTest,
                         ::testing::Values(StepCase{5, 1.0f / 60.0f, 1}, StepCase{6000, 1.0f / 60.0f, 100},
                                           StepCase{0, 1.0f / 60.0f, 1}, StepCase{1000, 0.0f, 1000},
                                           StepCase{100, 0.02f, 2}));

} // namespace ui_toolkit_test
