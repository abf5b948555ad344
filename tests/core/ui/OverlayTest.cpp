/*
 * Checks the connection overlay, which stays up while named flags hold it, and the full-screen
 * fade. Both are driven through static calls that find the current object themselves, so the tests
 * look at the outcome through IsShow, Live, Shown or the main canvas's panel lookup. Flag changes
 * act at once and need no frame, while the overlay's timeout and the fades advance as the engine
 * steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiToolkitTest.h"
#include "core/ui/BlockUI.h"
#include "core/ui/ConnectionUI.h"

namespace ui_toolkit_test {

using Game::ConnectionUI;

// One step of a flag script: Show or Hide with a flag.
struct FlagOp {
    bool show;
    // An empty flag shows the overlay but is not entered in the list of holders.
    std::string flag;
};
struct FlagCase {
    std::vector<FlagOp> ops;
    bool shownAfter;
};

class ConnectionFlagTest : public UiToolkitTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(ConnectionFlagTest, NamedFlagsNestAndTheEmptyFlagIsNotCounted) {
    // The calls run back to back without a Step, so the outcome depends on the flags alone and not
    // on the timeout.
    for (const auto& op : GetParam().ops) {
        if (op.show) {
            ConnectionUI::Show(op.flag);
        } else {
            ConnectionUI::Hide(op.flag);
        }
    }
    EXPECT_EQ(ConnectionUI::IsShow(), GetParam().shownAfter);
}

// The longest script goes like this: two shows of A count twice, the first hide leaves one A, the
// empty hide does not touch it, and the last hide of A releases the overlay. Hiding B while A
// holds it changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ConnectionFlagTest,
    ::testing::Values(FlagCase{{{true, ""}, {false, ""}}, false},
                      FlagCase{{{true, "A"}, {true, ""}, {false, ""}}, true},
                      FlagCase{{{true, "A"}, {false, "B"}}, true},
                      FlagCase{{{true, "A"}, {true, "A"}, {false, "A"}}, true},
                      FlagCase{{{true, "A"}, {true, "A"}, {false, "A"}, {false, ""}, {false, "A"}}, false},
                      // The registry's release of "Canvas" hides an overlay that only empty flags showed.
                      FlagCase{{{true, ""}, {false, "Canvas"}}, false}));

TEST_F(UiToolkitTest, TheOverlayHidesItselfThirtySecondsAfterTheLastShowEvenWhilePaused) {
    // With the time scale at 0 just unscaled time passes, so the timeout has to be measured on
    // that.
    eng::Time::SetTimeScale(0.0f);
    ConnectionUI::Show("A");
    StepSeconds(20.0f, 0.1f);
    ConnectionUI::Show("B");
    // This makes 49.5 seconds since A but 29.5 since B, so the overlay still shows. One more
    // second makes 30.5 since B and it goes.
    StepSeconds(29.5f, 0.1f);
    EXPECT_TRUE(ConnectionUI::IsShow());
    StepSeconds(1.0f, 0.1f);
    EXPECT_FALSE(ConnectionUI::IsShow());
    // The timeout also drops A and B, which were never hidden by their callers.
    EXPECT_TRUE(ConnectionUI::Live()->FlagList.empty());
    // A fresh show counts again from now.
    ConnectionUI::Show("");
    EXPECT_TRUE(ConnectionUI::IsShow());
}

TEST_F(UiToolkitTest, TheOverlayDoesNothingWithoutAMainCanvas) {
    // Destroyed immediately, so the next line already runs without a canvas and needs no Step.
    engine->DestroyImmediate(canvasObject);
    EXPECT_EQ(ConnectionUI::Live(), nullptr);
    ConnectionUI::Show("A");
    EXPECT_FALSE(ConnectionUI::IsShow());
    EXPECT_EQ(ConnectionUI::Live(), nullptr) << "no overlay is made without a main canvas";
}

// A hide acts on the live overlay, shown or hidden, and makes none; "shows" means only while it shows; a show after
// a hide brings back the same overlay.
TEST_F(UiToolkitTest, AHiddenOverlayStaysLiveButNotShownAndTheNextShowReusesIt) {
    ConnectionUI::Hide("A");
    EXPECT_EQ(ConnectionUI::Live(), nullptr) << "a hide makes no overlay";
    ConnectionUI::Show("A");
    ConnectionUI* overlay = ConnectionUI::Shown();
    ASSERT_NE(overlay, nullptr);
    ConnectionUI::Hide("A");
    EXPECT_FALSE(ConnectionUI::IsShow());
    EXPECT_EQ(ConnectionUI::Shown(), nullptr);
    EXPECT_EQ(ConnectionUI::Live(), overlay) << "the hidden overlay stays live";
    ConnectionUI::Show("B");
    EXPECT_EQ(ConnectionUI::Shown(), overlay) << "the next show brings back the same overlay, not a second one";
    // A was released by the hide, so B is the sole holder and nothing is left over from the first
    // show.
    EXPECT_EQ(overlay->FlagList, std::vector<std::string>{"B"});
}

TEST_F(UiToolkitTest, AFadeInFollowedAtOnceByAFadeOutRunsBothCallbacksWhenTheFadeOutCompletes) {
    std::vector<std::string> done;
    Game::BlockUI::Fadein(10.0f, [&] { done.push_back("in"); });
    // Called before any frame has passed, so the fade-in is overtaken. Its callback is kept and
    // runs ahead of the one for the fade-out.
    Game::BlockUI::Fadeout(10.0f, [&] { done.push_back("out"); });
    eng::Time::SetTimeScale(0.0f); // fades run on unscaled time
    // Waits for the first entry only; finding both afterwards means that they came together.
    ASSERT_TRUE(StepUntil([&] { return !done.empty(); }, 200));
    EXPECT_EQ(done, (std::vector<std::string>{"in", "out"}));
    auto* block = static_cast<Game::BlockUI*>(main->FindPanel(Game::BlockUI::Name));
    ASSERT_NE(block, nullptr);
    EXPECT_LT(block->BlockImage->color.a, 0.01f);
    // The image is switched off after the fade while its object stays active, so the panel can
    // still be found for the next fade.
    EXPECT_FALSE(block->BlockImage->enabled());
    EXPECT_TRUE(block->gameObject().activeSelf());
}

TEST_F(UiToolkitTest, AFadeInCoversTheScreenBeforeItsCallback) {
    // Starts below any real alpha, so a value of 0 or more shows that the callback has run.
    float alphaAtCallback = -1;
    Game::BlockUI::Fadein(10.0f, [&] {
        auto* block = static_cast<Game::BlockUI*>(main->FindPanel(Game::BlockUI::Name));
        alphaAtCallback = block->BlockImage->color.a;
    });
    ASSERT_TRUE(StepUntil([&] { return alphaAtCallback >= 0; }, 200));
    EXPECT_GT(alphaAtCallback, 0.99f);
}

} // namespace ui_toolkit_test
