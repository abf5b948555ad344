/*
 * Drives the attack-button group of a battle display frame by frame and checks which skill the
 * fighter runs and what the pips and effects show. The main fixture loads small inline tables and
 * wires buttons and pips to a stage; Hero then hands the group a fighter whose row decides the
 * style policy. Tests press, hold or release B, step the clock and read the running skill. A
 * second fixture checks the cool-down widget alone against exact game times, and the last test
 * reads the shipped tables instead of inline ones. Thresholds are static data, filled when the
 * group receives its fighter, so Hero must run before they are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../combat/FighterFixture.h"
#include "../combat/SkillPointFixture.h"
#include "combat/CharacterDamageControl.h"
#include "combat/UseSkillInfo.h"
#include "combat/data/SkillStaticData.h"
#include "core/CustomSetting.h"
#include "core/ui/CanvasControl.h"
#include "engine/assets/Resources.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/CDTimeControl.h"
#include "presentation/CharacterSkillButton.h"
#include "presentation/CollectSkillStylePolicy.h"
#include "presentation/EffectControl.h"
#include "presentation/NormalStylePolicy.h"
#include "presentation/WarriorsStyleControl.h"
#include "support/EngineTest.h"
#include "support/SourceDir.h"
#include "support/client/ClientTest.h"

namespace {

using Game::CollectSkillStylePolicy;
using Game::SkillStaticData;
using Strings = std::vector<std::string>;

// A binary fraction, so that frame sums land exactly on the times the tests name.
constexpr float kButtonFrame = 1.0f / 32;

// A display with one attack-button group (A and B buttons, three pips) driving the stage's main fighter.
// Character rows: 9101 collects through 0.7 and 1.4 ("0.7-x-1.4"), 9102 at attack speed 2, 9103 names a collect
// skill without thresholds, 9104 collects through 0.5 and 1, 9105 has no collect skill. C is the collect skill,
// held in its casting loop for 9 s; N1 the normal attack, S1-S3 the hot-key skills (S2 cools down for 5 s).
class AttackButtonsTest : public combat_test::FighterTest {
protected:
    // The tables are loaded before a fighter exists, because Hero looks up its row at once.
    // Buttons and pips are wired before the closing Step, so the group's first frame already finds
    // them.
    AttackButtonsTest() {
        eng::GameObject::Create("Canvas")->AddComponent<Game::CanvasControl>();
        Game::CustomSetting().SetIsShowEffect(true);
        eng::Resources::AddDocument("Effect/Gather",
                                    R"({"name": "Gather", "components": [{"type": "EffectControl"}]})");
        // ATK_SPEED adds to the normal speed: FAST's 1 makes row 9102 collect at twice the pace,
        // so its thresholds 0.7 and 1.4 are met after 0.35 s and 0.7 s.
        Game::AttributeStaticData::InitStaticData("ID,MAX_HP,HP_RECOVER,SPEED,Walk_Speed,Scale,ATK_SPEED\n"
                                                  "RUNNER,1000,7,6,2,0,0\n"
                                                  "FAST,1000,7,6,2,0,1\n",
                                                  true);
        Game::CharacterStaticData::InitStaticData(
            "ID,MODEL_NAME,ATTRIBUTE_ID,CollectSkill,CollectTimes,CollectEfffects\n"
            "9101,P9001,RUNNER,C,0.7-x-1.4,Gather\n"
            "9102,P9001,FAST,C,0.7-1.4,Gather\n"
            "9103,P9001,RUNNER,C,,\n"
            "9104,P9001,RUNNER,C,0.5-1,Gather\n"
            "9105,P9001,RUNNER,,,\n",
            true);
        // C's CAST_TIME of 9 lies well beyond the largest threshold, 1.4, and the longest hold
        // tried here, 3 s. The casting loop therefore does not run out during a hold, and what
        // ends it is a release, a threshold or a stop.
        SkillStaticData::InitStaticData(
            "ID,PROPERTY,ANIMATON_START,ANIMATON_CASTING,ANIMATON_FIRE,CAST_TIME,USING_TIME,COMBO_GROUP,CD_TIME\n"
            "C,1,p1001_charge_start,p1001_charge_cast,p1001_charge_fire,9,0.4,0,0\n"
            "N1,0,,,p1001_atk1,0,0.45,1,0\n"
            "S1,1,,,p1001_skill_a,0,0.9,0,0\n"
            "S2,1,,,p1001_skill_b,0,0.8,0,5\n"
            "S3,1,,,p1001_skill_b,0,0.8,0,0\n",
            true);
        stage = MakeStage();
        hud = eng::GameObject::Create("HUD")->AddComponent<Game::BattleHUDControl>();
        // This switches off the component, not its object, so the group created below it still
        // gets its updates.
        hud->SetEnabled(false);
        stage->BattleHUDControl = hud;
        eng::GameObject* group = eng::GameObject::Create("WarriorsStyle", &hud->gameObject());
        style = group->AddComponent<Game::WarriorsStyleControl>();
        style->AButton.Reset(eng::GameObject::Create("AButton", group)->AddComponent<eng::ui::Button>());
        style->BButton.Reset(eng::GameObject::Create("BButton", group)->AddComponent<eng::ui::Button>());
        points = combat_test::MakeSkillPoints(*group);
        Step();
    }
    ~AttackButtonsTest() override {
        // Both lists are static and outlive the fixture. Without clearing them, one test's
        // thresholds and effects would still be there when the next test starts.
        CollectSkillStylePolicy::SkillTimes.clear();
        CollectSkillStylePolicy::CollectEffects.clear();
    }

    // The main fighter of that row with the hot-key skills, given to the group.
    Game::CharacterControl* Hero(const std::string& row, const Strings& hotKeys = {"S1", "S2", "S3"}) {
        // Each call makes a further fighter and points the stage, the group and runner at it, so
        // Running() reports on the latest hero. The skill lists are set before Init and before the
        // group sees the fighter, since the policy is chosen in SetCharacterControl. The closing
        // Step lets the new setup run one frame.
        Game::CharacterControl* hero = MakeFighter("Hero" + row);
        // The attribute set comes from the character row, which is how 9102 gets FAST while the
        // other rows get RUNNER.
        auto data = Data(Game::CharacterStaticData::GetStaticData(row)->ATTRIBUTE_ID, row);
        data->SetNormalSkillList({"N1"});
        data->SetSkillHotKeyList(hotKeys);
        hero->Init(data, Game::CampEnum::PLAYER_CAMP, true);
        stage->MainPlayerControl = hero;
        style->SetCharacterControl(hero);
        runner = hero->CharacterSkillControl.Get();
        Step();
        return hero;
    }
    // Null when the group runs another policy, so tests use the result as a yes/no answer before
    // they dereference it.
    CollectSkillStylePolicy* Collect() const { return dynamic_cast<CollectSkillStylePolicy*>(style->Policy()); }
    // An empty string stands for a fighter with no skill in use.
    std::string Running() const { return runner->NowSkillStaticData ? runner->NowSkillStaticData->ID : ""; }
    // Rounds to the nearest whole frame: 0.75 s is exactly 24 frames, while 1.4 s is 44.8 and
    // becomes 45, or 1.40625 s. Checks close to a limit have to leave room for that.
    void Seconds(float seconds) { Step(static_cast<int>(seconds / kButtonFrame + 0.5f), kButtonFrame); }

    Game::BattleStageControl* stage = nullptr;
    Game::BattleHUDControl* hud = nullptr;
    Game::WarriorsStyleControl* style = nullptr;
    Game::BattleSkillPointUI* points = nullptr;
    Game::CharacterSkillControl* runner = nullptr;
};

// ---- the cool-down widget ----

// A cool-down widget with its mask and, under the mask, its text, on an engine whose clock starts at 0.
class CoolDownTest : public gc_test::EngineTest {
protected:
    CoolDownTest() {
        widget = eng::GameObject::Create("CD")->AddComponent<Game::CDTimeControl>();
        widget->CDMask.Reset(eng::GameObject::Create("Mask", &widget->gameObject())->AddComponent<eng::ui::Image>());
        widget->CDText.Reset(
            eng::GameObject::Create("Text", &widget->CDMask->gameObject())->AddComponent<eng::ui::Text>());
        widget->CDTime = 5;
    }
    // Steps to the game time in frames of at most 1/8 s.
    void StepTo(double time) {
        // The last frame is cut to the time that remains: from 13.5 to 14.6 it takes eight frames
        // of 0.125 and one of 0.1. The tolerance keeps a rounding remainder from adding a tiny
        // extra frame.
        while (time - eng::Time::time() > 1e-4)
            Step(1, static_cast<float>(std::min(0.125, time - eng::Time::time())));
    }
    bool Shown() const {
        // Reads each object's own flag. The text sits under the mask, so a hidden mask alone would
        // already hide it on screen, yet the widget is expected to switch both.
        return widget->CDMask->gameObject().activeSelf() && widget->CDText->gameObject().activeSelf();
    }

    Game::CDTimeControl* widget = nullptr;
};

// The cool-down starts at 10 and lasts 5 s, so it ends at 15. At 12.5 there are 2.5 s left, shown
// as "2" with half the mask filled; at 14.6 the remaining 0.4 s shows "0" with 0.4 / 5 = 0.08.
TEST_F(CoolDownTest, ACoolDownShowsTheSecondsLeftRoundedHalfToEvenAndTheShareLeft) {
    StepTo(10);
    EXPECT_FALSE(widget->InCoolDown()) << "ready at creation";
    EXPECT_FALSE(widget->CDMask->gameObject().activeSelf());
    EXPECT_FALSE(widget->CDText->gameObject().activeSelf());
    widget->OnStartCoolDown();
    struct Case {
        double at;
        const char* text;
        float fill;
    };
    for (const Case& c : {Case{12.5, "2", 0.5f}, Case{13.5, "2", 0.3f}, Case{14.6, "0", 0.08f}}) {
        StepTo(c.at);
        EXPECT_TRUE(Shown()) << c.at;
        EXPECT_EQ(widget->CDText->text, c.text) << c.at;
        EXPECT_NEAR(widget->CDMask->fillAmount(), c.fill, 0.01f) << c.at;
        // Repeated while cooling at each sampled time. If a start were accepted here, NextTime
        // would move to 17.5 at the first sample and the later samples would no longer match.
        widget->OnStartCoolDown();
        EXPECT_FLOAT_EQ(widget->NextTime, 15) << "a second start does not extend the running cool-down";
    }
    StepTo(15.1);
    EXPECT_FALSE(widget->InCoolDown());
    EXPECT_FALSE(widget->CDMask->gameObject().activeSelf());
    EXPECT_FALSE(widget->CDText->gameObject().activeSelf());
    widget->OnStartCoolDown();
    // The new end is the current time plus CDTime: 15.1 + 5.
    EXPECT_NEAR(widget->NextTime, 20.1f, 1e-4f) << "once ready, a start starts anew";
    // No frame is stepped between the switch and the check, so an update has no chance to show the
    // mask again, although the new cool-down still has 5 s to run.
    widget->gameObject().SetActive(false);
    widget->gameObject().SetActive(true);
    EXPECT_FALSE(Shown()) << "hiding the widget hides its mask and text";
}

// 2.5 and 0.5 tell this rule from rounding halves up, which would give 3 and 1. 1.5 and 3.5 give 2
// and 4 under both rules, and so show that halves are not simply cut off.
TEST(CDTimeDisplay, HalvesRoundToTheEvenNeighbour) {
    struct Case {
        float left;
        int shown;
    };
    for (const Case& c :
         {Case{2.5f, 2}, Case{1.5f, 2}, Case{0.5f, 0}, Case{3.5f, 4}, Case{0.4f, 0}, Case{2.6f, 3}, Case{4.99f, 5}})
        EXPECT_EQ(Game::CDTimeControl::DisplaySeconds(c.left), c.shown) << c.left;
}

// ---- the group's policy ----

TEST_F(AttackButtonsTest, ACharacterWithACollectSkillGetsTheCollectStyleOutsideKingMode) {
    // The row without a collect skill comes first, so the collect policy found afterwards must
    // come from handing over the second fighter.
    Hero("9105");
    EXPECT_FALSE(Collect()) << "no collect skill in the row";
    Game::CharacterControl* collector = Hero("9101");
    ASSERT_TRUE(Collect());
    EXPECT_EQ(CollectSkillStylePolicy::SkillTimes, (std::vector<float>{0.7f, 1.4f})) << "the entry x is skipped";
    EXPECT_EQ(CollectSkillStylePolicy::CollectEffects, Strings{"Gather"});
    EXPECT_EQ(Collect()->AIRandomStep, 2);
    EXPECT_FALSE(Collect()->IsCollectStarted());

    // The mode is set before the fighter is handed over again. Passing null in between makes the
    // second call a change of character, not a repeat of the one already set.
    style->IsKingMode = true;
    style->SetCharacterControl(nullptr);
    style->SetCharacterControl(collector);
    EXPECT_FALSE(Collect()) << "the king group always uses the normal style";
    EXPECT_TRUE(dynamic_cast<Game::NormalStylePolicy*>(style->Policy()));
}

// Holding B from the moment collecting starts: the hot-key skill fired on release (or by itself at the last
// threshold), and when.
TEST_F(AttackButtonsTest, ReleasingBFiresTheHotKeySkillOfTheStepReached) {
    struct Case {
        const char* row;
        float releaseAfter; // negative: held on
        std::string fired;
        float firedAt;
    };
    for (const Case& c :
         {Case{"9101", 0.5f, "S1", 0.5f}, Case{"9101", 1.0f, "S2", 1.0f}, Case{"9101", -1.0f, "S2", 1.4f},
          Case{"9102", 0.5f, "S2", 0.5f}, Case{"9102", -1.0f, "S2", 0.7f}}) {
        SCOPED_TRACE(std::string(c.row) + " released after " + std::to_string(c.releaseAfter));
        Hero(c.row);
        ASSERT_TRUE(style->BButton->Hold());
        ASSERT_EQ(Running(), "C");
        ASSERT_TRUE(Collect()->IsCollectStarted());
        const auto start = static_cast<float>(eng::Time::time());
        // For a hold without release, 3 s is just an upper bound; the loop normally ends earlier,
        // when C gives way to the fired skill.
        const float until = c.releaseAfter >= 0 ? c.releaseAfter : 3;
        // Half a frame is taken off the limit so that float error in the elapsed time cannot add
        // one more frame before the release.
        while (static_cast<float>(eng::Time::time()) - start < until - kButtonFrame / 2 && Running() == "C")
            Step(1, kButtonFrame);
        if (c.releaseAfter >= 0) style->BButton->Release();
        EXPECT_EQ(Running(), c.fired);
        // One frame of tolerance is needed because 1.4 s is no whole number of frames: the
        // threshold is noticed at 1.40625 s.
        EXPECT_NEAR(static_cast<float>(eng::Time::time()) - start, c.firedAt, kButtonFrame);
        EXPECT_FALSE(Collect()->IsCollectStarted());
        // In the held cases B is still down although the skill has fired. It is let go after the
        // checks so that the next case can press it afresh.
        if (c.releaseAfter < 0) style->BButton->Release();
        runner->StopUsingSkill();
        Step();
    }
}

// The first threshold, 0.7, is noticed in the 23rd frame, within the 24 stepped first. Its pip is
// due to stay 1.4 - 0.7 + 0.1 = 0.8 s, long enough to bridge the gap to the next threshold.
TEST_F(AttackButtonsTest, EachStepShowsItsPipsForTheGapToTheNextAndMakesItsEffectUntilRelease) {
    Game::CharacterControl* hero = Hero("9101");
    ASSERT_TRUE(style->BButton->Hold());
    EXPECT_EQ(combat_test::ShownPoints(*points), "000") << "collecting starts with no pips";
    Seconds(0.75f);
    EXPECT_EQ(Collect()->_NowSkillStep, 1);
    EXPECT_EQ(combat_test::ShownPoints(*points), "100");
    EXPECT_EQ(points->NowACount, 1);
    auto& effects = hero->CharacterDamageControl->CacheCollectSkillEffectMap;
    // The effect need not exist in the frame that reaches the step, so the test waits a bounded
    // time for its entry to be filled.
    ASSERT_TRUE(StepUntil([&] { return effects.count("Gather") == 1 && effects["Gather"]; }, 10));
    // A reference of its own, taken before the release, lets the test see that the effect object
    // itself is gone, whatever happens to the map entry.
    eng::Ref<Game::EffectControl> gather(effects["Gather"].Get());
    // The whole hold must stay short of 1.4 s; beyond that C would fire by itself and the release
    // below would no longer be what ends it.
    Seconds(0.5f);
    EXPECT_EQ(combat_test::ShownPoints(*points), "100") << "shown for 1.4 - 0.7 + 0.1 s";
    style->BButton->Release();
    EXPECT_EQ(Running(), "S2");
    Step(2);
    EXPECT_FALSE(gather) << "the release stops the collect effects";
    // S2 has index 1 among the hot keys, which gives one pip plus the B mark.
    EXPECT_EQ(combat_test::ShownPoints(*points), "100+B") << "the fired hot-key skill's pips: its index and B";
}

// 0.25, 0.5 and 1 are exact in binary, so two frames sum to precisely 0.5 and four to 1. A strict
// greater-than comparison would notice each threshold one frame late.
TEST_F(AttackButtonsTest, AThresholdMetExactlyAtAFramesEndCountsAsPassed) {
    Hero("9104");
    ASSERT_TRUE(style->BButton->Hold());
    Step(2, 0.25f);
    EXPECT_EQ(Collect()->_NowSkillStep, 1) << "0.5 reached in two frames of 0.25";
    Step(2, 0.25f);
    EXPECT_EQ(Running(), "S2") << "the last threshold, 1, fires by itself";
}

TEST_F(AttackButtonsTest, WhileIdleWithBLetGoTheCollectSkillIsStopped) {
    Hero("9101");
    // Calls the group's handler directly and leaves the button itself unheld. StopCollect then
    // ends the collecting while C still runs, and the next frame has to notice that mismatch and
    // stop the skill.
    style->OnBButtonDown();
    ASSERT_EQ(Running(), "C");
    Collect()->StopCollect();
    Step();
    EXPECT_EQ(Running(), "") << "idle, B not held and the fighter still in the collect skill";
    style->OnBButtonClick();
    EXPECT_EQ(Running(), "S1") << "a click collects nothing and fires the first hot-key skill";
}

// With no thresholds the step stays 0 however long B is held, so a release picks index 0, S1. With
// no hot keys either the index is -1, and letting go ends the collecting without firing anything.
TEST_F(AttackButtonsTest, ACollectRowWithoutThresholdsOrHotKeysIsLoggedOnceAndNeverFaults) {
    struct Case {
        Strings hotKeys;
        std::string fired;
    };
    for (const Case& c : {Case{{"S1", "S2"}, "S1"}, Case{{}, ""}}) {
        SCOPED_TRACE(c.hotKeys.size());
        // Opened before the fighter is set up, so warnings from setup count as well, and renewed
        // for each case. The 2 s hold is 64 frames, so a warning per frame would show up in the
        // count.
        eng::log::Capture log;
        Hero("9103", c.hotKeys);
        ASSERT_TRUE(style->BButton->Hold());
        Seconds(2);
        EXPECT_TRUE(Collect()->IsCollectStarted());
        EXPECT_EQ(Collect()->_NowSkillStep, 0) << "no thresholds, no steps";
        EXPECT_EQ(combat_test::ShownPoints(*points), "000");
        style->BButton->Release();
        EXPECT_EQ(Collect()->NowSkillIndex(), c.hotKeys.empty() ? -1 : 0);
        Step();
        EXPECT_EQ(Running(), c.fired);
        EXPECT_FALSE(Collect()->IsCollectStarted());
        EXPECT_EQ(log.Count(eng::log::Level::Warning), 1u) << "told once";
        EXPECT_TRUE(log.Contains(eng::log::Level::Warning, "collect skill C"));
        runner->StopUsingSkill();
    }
}

// Each OnAIAttackUpdate either presses B or compares the shown pips with AIRandomStep and releases
// once they reach it. The number is drawn at random, so the test checks its range and then sets it
// to 1.
TEST_F(AttackButtonsTest, TheAutoFightHoldsBUntilThePipsReachItsRandomStep) {
    Game::CharacterControl* hero = Hero("9101");
    hero->m_MoveDirection = eng::Vector3{1, 0, 0};
    CollectSkillStylePolicy* policy = Collect();
    policy->OnAIAttackUpdate();
    EXPECT_EQ(Running(), "C");
    EXPECT_EQ(hero->m_MoveDirection, (eng::Vector3{})) << "the fighter stops to collect";
    EXPECT_GE(policy->AIRandomStep, 1);
    EXPECT_LE(policy->AIRandomStep, 4);
    policy->AIRandomStep = 1;
    policy->OnAIAttackUpdate();
    EXPECT_EQ(Running(), "C") << "no pip yet";
    // 0.75 s passes the first threshold, which shows one pip. That meets the step of 1, so the
    // next update lets B go and S2 fires.
    Seconds(0.75f);
    policy->OnAIAttackUpdate();
    EXPECT_EQ(Running(), "S2");

    runner->StopUsingSkill();
    Step();
    policy->OnAIAttackUpdate();
    ASSERT_EQ(Running(), "C");
    // Moves off right after collecting began, before 0.7 s, so the release lands on step 0 and
    // fires S1.
    policy->OnAIStartMove();
    EXPECT_EQ(Running(), "S1") << "walking off releases B";
}

// The next step behaves like (step + 1) modulo the list's length: 2 wraps to 0 of three, and -1,
// the answer for a skill outside the list, also leads to 0. The list is replaced after Hero, so
// the lookup has to read the character's current data.
TEST_F(AttackButtonsTest, TheNormalStepAfterASkillWrapsToTheFirstAndIsTheFirstForOtherSkills) {
    Game::CharacterControl* hero = Hero("9105");
    hero->CharacterData->SetNormalSkillList({"N1", "N2", "N3"});
    struct Case {
        const char* skill;
        int step;
        int next;
    };
    for (const Case& c : {Case{"N1", 0, 1}, Case{"N2", 1, 2}, Case{"N3", 2, 0}, Case{"S1", -1, 0}, Case{"", -1, 0}}) {
        EXPECT_EQ(style->GetNormalSkillStep(c.skill), c.step) << c.skill;
        EXPECT_EQ(style->GetNextNormalSkillStep(c.skill), c.next) << c.skill;
    }
}

// ---- pips and skill buttons ----

TEST_F(AttackButtonsTest, ThePipsHideAfterTheirShowTimeAndANewDisplayCancelsTheRunningOne) {
    // With B the pips stay 1 + 0.5 = 1.5 s. The stepped times round to about 1.41 and 1.59 s, one
    // on each side of that end, and the last wait reaches about 1.91 s, past the name's end at
    // 1.75 s.
    Game::MiscSetting::Instance().CacheSkillCTime = 1;
    Game::MiscSetting::Instance().CacheSkillCTime_PointDisplay = 0.5f;
    const Game::UseSkillInfo used("S2", eng::Vector3{});
    points->DisplaySkillPoint(&used, 2, true);
    EXPECT_EQ(combat_test::ShownPoints(*points), "110+B");
    EXPECT_EQ(points->NowACount, -1) << "the A count is kept only without B";
    EXPECT_TRUE(points->SkillName->gameObject().activeSelf());
    Seconds(1.4f);
    EXPECT_EQ(combat_test::ShownPoints(*points), "110+B") << "with B, a further 0.5 s";
    Seconds(0.2f);
    EXPECT_EQ(combat_test::ShownPoints(*points), "000");
    EXPECT_EQ(points->NowACount, 0);
    EXPECT_TRUE(points->SkillName->gameObject().activeSelf()) << "the name goes 0.25 s later";
    Seconds(0.3f);
    EXPECT_FALSE(points->SkillName->gameObject().activeSelf());

    // Two displays of 1 s each, started 0.5 s apart. The check comes 1.25 s after the first began:
    // its end at 1.0 s would have cleared the pips, while the second runs until 1.5 s.
    points->DisplaySkillPoint(nullptr, 3, false, 1);
    Seconds(0.5f);
    points->DisplaySkillPoint(nullptr, 1, false, 1);
    Seconds(0.75f);
    EXPECT_EQ(combat_test::ShownPoints(*points), "100") << "the first display's end was cancelled";
    EXPECT_EQ(points->NowACount, 1);
}

// Index -1 means the first normal attack, 0 and up the hot keys, and an index past the list leaves
// the button without a skill. Index 1 is tried last, so the button keeps S2 and its 5 s cool-down
// for the clicks that follow.
TEST_F(AttackButtonsTest, ASkillButtonHoldsTheSkillAtItsIndexAndCoolsDownOnlyAfterItFired) {
    Hero("9105");
    eng::GameObject* object = eng::GameObject::Create("SkillButton", &style->gameObject());
    // The test does not link the two components itself. That CDTime becomes 5 further down shows
    // that the button found the widget on its own object.
    auto* widget = object->AddComponent<Game::CDTimeControl>();
    auto* button = object->AddComponent<Game::CharacterSkillButton>();
    Step();
    struct Case {
        int index;
        std::string held;
    };
    for (const Case& c : {Case{-1, "N1"}, Case{2, "S3"}, Case{3, ""}, Case{1, "S2"}}) {
        button->SkillIndex = c.index;
        button->Init();
        EXPECT_EQ(button->SkillStaticData ? button->SkillStaticData->ID : "", c.held) << c.index;
    }
    EXPECT_FLOAT_EQ(widget->CDTime, 5);
    // S1 goes through the group, not the button, to keep the fighter busy. The refused click must
    // not start the cool-down, or the click after S1 ends would be refused too.
    ASSERT_TRUE(style->UseSkill("S1", true));
    EXPECT_FALSE(button->OnClick()) << "another skill is in use";
    runner->StopUsingSkill();
    Step();
    EXPECT_TRUE(button->OnClick());
    EXPECT_EQ(Running(), "S2");
    EXPECT_FLOAT_EQ(widget->NextTime, static_cast<float>(eng::Time::time()) + 5);
    runner->StopUsingSkill();
    Step();
    // The fighter is idle again by now, so the running cool-down is what turns the click down.
    EXPECT_FALSE(button->OnClick()) << "cooling";

    button->CDTimeControl.Reset(nullptr);
    // Ends the cool-down, so that this refusal can be put down to the cleared widget reference
    // alone.
    widget->NextTime = 0;
    EXPECT_FALSE(button->OnClick()) << "a button without its widget does nothing";
    EXPECT_EQ(Running(), "");
}

} // namespace

namespace {

// The shipped tables hold a collect-style character whose data the style can play: a collect skill with a clip
// held in a casting loop, thresholds, an effect per step before the last (each a shipped effect) and hot-key
// skills; the two demo main characters keep the normal style.
TEST(DemoCollectCharacter, TheCollectCharacterHasEverythingItsStyleReads) {
    const gc_test::FreshClientServices run;
    const auto resources = gc_test::SourceDir() / "resources";
    for (const char* table : {"Character", "SKILL"}) {
        const auto text =
            eng::FileUtil::ReadAllText((resources / "StaticData" / (std::string(table) + ".txt")).string());
        // Stops the test before the text is dereferenced if a table cannot be read.
        ASSERT_TRUE(text) << table;
        if (std::string(table) == "SKILL")
            SkillStaticData::InitStaticData(*text, true);
        else
            Game::CharacterStaticData::InitStaticData(*text, true);
    }
    for (const char* id : {"1001", "1002"})
        EXPECT_EQ(Game::CharacterStaticData::GetStaticData(id)->CollectSkill, "");
    const auto row = Game::CharacterStaticData::GetStaticData("1004");
    ASSERT_TRUE(row);
    const auto skill = SkillStaticData::GetStaticData(row->CollectSkill);
    ASSERT_TRUE(skill) << row->CollectSkill;
    EXPECT_FALSE(skill->ANIMATON_CASTING.empty());
    EXPECT_GT(skill->CAST_TIME, row->CollectTimeList().back());
    ASSERT_FALSE(row->CollectTimeList().empty());
    // The last threshold fires the skill instead of showing a step, so two thresholds need one
    // effect, as in the inline row 9101. Extra effects are allowed.
    EXPECT_GE(row->CollectEfffectList().size() + 1, row->CollectTimeList().size());
    for (const auto& effect : row->CollectEfffectList())
        EXPECT_TRUE(std::filesystem::exists(resources / "Effect" / (effect + ".json"))) << effect;
    ASSERT_FALSE(row->SkillList().empty());
    for (const auto& hotKey : row->SkillList())
        EXPECT_TRUE(SkillStaticData::GetStaticData(hotKey)) << hotKey;
}

} // namespace
