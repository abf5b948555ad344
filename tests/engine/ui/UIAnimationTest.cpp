/*
 * Checks a component that plays named, timed clips and reports their end. The fixture gives it one
 * clip, "Out", of half a second, and routes three kinds of report into a shared list: the clip's
 * own callback, the onClipEnd event and a message to the other component on the object. Tests
 * start clips by trigger, by name or by enabling the object, step the engine's clock, and compare
 * what is playing with the order of entries in that list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/UIAnimation.h"
#include "support/EngineTest.h"

using namespace eng;
using namespace eng::ui;

namespace {

using Calls = std::vector<std::string>;

// Stands for a toast that closes itself when its "Out" clip ends.
class Toast : public Component {
public:
    // Borrowed from the fixture, which sets it right after adding the component; it must be set
    // before an OnClose message arrives.
    Calls* calls = nullptr;
    bool OnMessage(std::string_view name, const MessageArg& arg) override {
        if (name != "OnClose") return false;
        calls->push_back("OnClose:" + std::get<std::string>(arg));
        return true;
    }
};

class UIAnimationTest : public gc_test::EngineTest {
protected:
    UIAnimationTest() {
        go = GameObject::Create("Toast");
        go->AddComponent<Toast>()->calls = &calls;
        anim = go->AddComponent<UIAnimation>();
        anim->AddClip({"Out", 0.5f, false, "OnClose", [this] { calls.push_back("callback"); }});
        anim->onClipEnd.AddListener([this](const std::string& clip) { calls.push_back("end:" + clip); });
    }
    GameObject* go = nullptr;
    UIAnimation* anim = nullptr;
    Calls calls;
};

TEST_F(UIAnimationTest, AClipEndsAfterItsLengthWithItsCallbackEventAndMessage) {
    // No trigger was mapped, so the trigger's name is matched to the clip of the same name.
    ASSERT_TRUE(anim->SetTrigger("Out"));
    Step(29, 1.0f / 60.0f); // just short of 0.5 s
    EXPECT_TRUE(anim->IsPlaying("Out"));
    EXPECT_TRUE(calls.empty());
    // 29 steps make about 0.483 s and 31 make about 0.517 s, so the clip's end falls within these
    // two steps.
    Step(2, 1.0f / 60.0f);
    EXPECT_FALSE(anim->IsPlaying());
    // The order is part of the contract: callback first, then the event, then the message carrying
    // the clip's name.
    EXPECT_EQ(calls, (Calls{"callback", "end:Out", "OnClose:Out"}));
    Step(60);
    EXPECT_EQ(calls.size(), 3u); // once only
}

class TimeScaleTest : public UIAnimationTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TimeScaleTest, APausedGameHoldsScaledClipsButNotUnscaledOnes) {
    const bool unscaled = GetParam();
    anim->useUnscaledTime = unscaled;
    Time::SetTimeScale(0.0f);
    anim->Play("Out");
    Step(60);
    // With the time scale at zero a clip on scaled time makes no progress and is still playing,
    // while one on unscaled time has run out.
    EXPECT_EQ(anim->IsPlaying(), !unscaled);
}

INSTANTIATE_TEST_SUITE_P(Clocks, TimeScaleTest, ::testing::Bool());

TEST_F(UIAnimationTest, TriggersMapToClipsAndUnknownNamesAreRefused) {
    anim->AddClip({"FlashLoop", 0.2f, true, "", nullptr});
    anim->MapTrigger("Flash", "FlashLoop");
    EXPECT_TRUE(anim->SetTrigger("Flash"));
    Step(60);
    EXPECT_TRUE(anim->IsPlaying("FlashLoop")); // loops never end by themselves
    EXPECT_FALSE(anim->SetTrigger("Nope"));
    EXPECT_FALSE(anim->Play("Nope"));
    // A refused trigger or name leaves the running clip alone.
    EXPECT_TRUE(anim->IsPlaying("FlashLoop"));
    anim->Stop();
    // Neither a loop starting over nor a call to Stop counts as an end, so no report is made.
    EXPECT_TRUE(calls.empty());
}

TEST_F(UIAnimationTest, AnEndCallbackCanChainAnotherClipAndEnablingReplaysTheShowClip) {
    anim->AddClip({"In", 0.1f, false, "", nullptr});
    anim->playOnEnable = "In";
    // Added after the fixture's listener, so "end:In" is already recorded when "Out" starts.
    anim->onClipEnd.AddListener([this](const std::string& clip) {
        if (clip == "In") anim->Play("Out");
    });
    // The component was enabled before playOnEnable was set, so the object is switched off and on
    // to bring about a fresh enable.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(anim->IsPlaying("In"));
    Step(10);
    EXPECT_TRUE(anim->IsPlaying("Out"));
    Step(40);
    // "In" has no callback or message name, so it leaves one entry, while "Out" leaves all three.
    EXPECT_EQ(calls, (Calls{"end:In", "callback", "end:Out", "OnClose:Out"}));
}

TEST_F(UIAnimationTest, PlayingWithoutANameStartsTheShowClipElseTheFirstClip) {
    anim->AddClip({"In", 0.1f, false, "", nullptr});
    EXPECT_TRUE(anim->Play());
    EXPECT_TRUE(anim->IsPlaying("Out")) << "no show clip: the first clip added";
    anim->playOnEnable = "In";
    // The show clip takes the place of "Out", which is still running, without waiting for its end.
    EXPECT_TRUE(anim->Play());
    EXPECT_TRUE(anim->IsPlaying("In"));
    anim->Stop();
    EXPECT_FALSE(GameObject::Create("Bare")->AddComponent<UIAnimation>()->Play()) << "nothing to play";
}

} // namespace
