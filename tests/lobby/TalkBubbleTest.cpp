/*
 * Drives a talk bubble through simulated frames of 0.1 s and checks when a line shows, what it
 * says and when it goes away. The fixture builds the bubble's objects and binds them, Talk starts
 * the bubble's routine on a separate host, and Until moves the shared elapsed count on to a given
 * moment, so that a test can look just before and just after a deadline. The remaining tests call
 * ShowLine and CopyPieces directly, without letting time pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/base/FileUtil.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "lobby/LobbySceneTest.h"
#include "lobby/TalkBubbleAnimations.h"
#include "presentation/SoundControl.h"
#include "presentation/TalkBubble.h"
#include "support/SourceDir.h"

namespace talk_bubble_test {

// Owns the talk routines, as a screen does.
class TalkHost final : public eng::Component {
public:
    std::string_view TypeName() const override { return "TalkHost"; }
    bool WantsUpdate() const override { return false; }
};

// A bubble (hidden) holding its animation, name line and line, the sound service ready; the demo voice
// "V1001_Intro" lasts 14 seconds. Frames are a tenth of a second.
class TalkBubbleTest : public lobby_test::LobbySceneTest {
protected:
    TalkBubbleTest() {
        Game::SoundControl::Instance();
        EXPECT_TRUE(Within([] { return Game::SoundControl::Existing() && Game::SoundControl::Existing()->Ready; }));
        // The host sits on an object of its own, outside bubbleObject, so hiding the bubble leaves
        // the object that runs the routine active.
        host = eng::GameObject::Create("Host")->AddComponent<TalkHost>();
        bubbleObject = eng::ui::CreateUIObject("Bubble", canvasObject);
        eng::GameObject* animated = eng::ui::CreateUIObject("DialogAnimator", bubbleObject);
        animator = animated->AddComponent<eng::Animator>();
        EXPECT_TRUE(lobby_test::UseTalkBubbleAnimation(*animator));
        bubble.DialogAnimator.Reset(animator);
        bubble.DialogRoleName.Reset(
            eng::ui::CreateUIObject("DialogRoleName", bubbleObject)->AddComponent<eng::ui::Text>());
        bubble.Dialog.Reset(eng::ui::CreateUIObject("Dialog", bubbleObject)->AddComponent<eng::ui::Text>());
        // The tests take activeSelf as the sign that a line is showing, so the bubble has to start
        // out inactive.
        bubbleObject->SetActive(false);
    }
    void Talk(const std::string& voice) {
        host->StartCoroutine(bubble.Talk("<color=#FF0000>Hello</color> there", "Aria", voice, 10.0f));
    }
    // Steps frames of 0.1 s until `seconds` have passed since the talk started.
    void Until(float seconds) {
        // The argument is a moment, not a span, and adding 0.5 rounds it to the nearest frame:
        // after Until(13.7f) has stepped 137 frames, Until(14.3f) steps 143 - 137 = 6. A moment
        // already passed steps nothing.
        const int frames = static_cast<int>(seconds * 10.0f + 0.5f) - elapsed;
        if (frames > 0) Step(frames, 0.1f);
        elapsed += std::max(frames, 0);
    }
    bool OutFired() const {
        // Taking the transition consumes the trigger, so having left Show counts as fired too.
        // This is also true before Show is entered, so ask only once the line is up.
        return animator->IsTriggerSet("Out") || !animator->GetCurrentAnimatorStateInfo(0).IsName("Show");
    }

    TalkHost* host = nullptr;
    eng::GameObject* bubbleObject = nullptr;
    eng::Animator* animator = nullptr;
    Game::TalkBubble bubble;
    int elapsed = 0;
};

TEST_F(TalkBubbleTest, TheLineStaysForTheLongerOfItsSecondsAndItsVoice) {
    struct Case {
        const char* voice;
        float stays;
    };
    // The padded voice name still finds its 14 s clip, which outlasts the 10 s that Talk passes;
    // without a known voice the 10 s stand.
    for (const Case& c : {Case{" V1001_Intro ", 14.0f}, Case{"", 10.0f}, Case{"V_NoSuchVoice", 10.0f}}) {
        SCOPED_TRACE(c.voice);
        bubbleObject->SetActive(false);
        elapsed = 0;
        Talk(c.voice);
        // The line shows once the sound service has answered (a voice loads over a few frames); times count from
        // then.
        ASSERT_TRUE(StepUntil([&] { return bubbleObject->activeSelf(); }, 10));
        elapsed = 0;
        EXPECT_EQ(bubble.Dialog->text, "<color=#FF0000>Hello</color> there");
        EXPECT_EQ(bubble.DialogRoleName->text, "Aria");
        Until(c.stays - 0.3f);
        EXPECT_FALSE(OutFired());
        Until(c.stays + 0.3f);
        EXPECT_TRUE(OutFired());
        Until(c.stays + 1.5f);
        EXPECT_FALSE(bubbleObject->activeSelf()) << "hidden once the out animation reached Hide";
        // Ends what is left of this routine before the next case reuses the bubble.
        host->StopAllCoroutines();
    }
}

TEST_F(TalkBubbleTest, AnOutAnimationThatNeverEndsIsCutOffAfterFiveSeconds) {
    ASSERT_TRUE(animator->SetControllerJson(lobby_test::kStuckOut));
    Talk("");
    // Out is due at 10 s, which puts the cut-off near 15 s; the looks at 14.9 s and 15.3 s bracket
    // it.
    Until(10.1f);
    ASSERT_TRUE(OutFired());
    Until(14.9f);
    EXPECT_TRUE(bubbleObject->activeSelf());
    Until(15.3f);
    EXPECT_FALSE(bubbleObject->activeSelf());
    EXPECT_GE(bubble.TimeOut, Game::TalkBubble::HideTimeoutSeconds);
}

TEST_F(TalkBubbleTest, MarkupIsCopiedAsWholeRunsAndAnUnclosedRunToTheEnd) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(Game::TalkBubble::CopyPieces("a<b>c</b>d"), (Pieces{"a", "<b>c</b>", "d"}));
    EXPECT_EQ(Game::TalkBubble::CopyPieces("x<i>y"), (Pieces{"x", "<i>y"}));
    EXPECT_EQ(Game::TalkBubble::CopyPieces(""), Pieces{});
}

TEST_F(TalkBubbleTest, NothingShowsWithoutTheNameLineOrForAnEmptyLine) {
    bubble.ShowLine("", "Aria");
    EXPECT_FALSE(bubbleObject->activeSelf());
    // The name line was still bound above, so the empty text alone kept the bubble hidden; from
    // here the text is good and the name line is missing.
    bubble.DialogRoleName.Reset(nullptr);
    bubble.ShowLine("Hi", "Aria");
    EXPECT_FALSE(bubbleObject->activeSelf());
    bubble.NeedsRoleName = false;
    bubble.ShowLine("Hi", "Aria");
    EXPECT_TRUE(bubbleObject->activeSelf());
    EXPECT_EQ(bubble.Dialog->text, "Hi");
}

} // namespace talk_bubble_test
