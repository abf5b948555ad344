/*
 * Drives one fighter through the style control of a heads-up display and checks which skill runs,
 * which one waits behind it, and what the camera target, skill-point display and button cooldowns
 * show. ButtonPolicy loads the character and skill tables first, then builds the stage, fighter,
 * display and style control on top of them. A test presses A or B, calls UseSkill or clicks a
 * skill button, advances time with the step helpers and reads the outcome from the runner's
 * current and next skill rows. SkillButtonPolicy keeps that fighter and runner but swaps in a
 * second display with real buttons and a table with cooldowns.
 */
#include <memory>
#include <string>
#include <vector>

#include "FighterFixture.h"
#include "SkillPointFixture.h"
#include "combat/UseSkillInfo.h"
#include "combat/data/SkillStaticData.h"
#include "engine/ui/Button.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/CameraTargetControl.h"
#include "presentation/CharacterSkillButton.h"
#include "presentation/GameCameraControl.h"
#include "presentation/NormalStylePolicy.h"
#include "presentation/WarriorsStyleControl.h"

namespace {

using Game::SkillStaticData;
using Strings = std::vector<std::string>;

// Step length in seconds wherever a test counts time: Step(2, kPolicyFrame) is 0.1 s, well inside
// the 0.45 s that N1 takes.
constexpr float kPolicyFrame = 0.05f;

// The stage's main fighter steered through the heads-up display's style control. N1-N3 are normal attacks of
// priority 0 (combo steps 0-2), H1-H2 normal attacks of priority 5, S1-S3 hot-key skills, D the charge skill.
class ButtonPolicy : public combat_test::FighterTest {
protected:
    ButtonPolicy() {
        Game::CharacterStaticData::InitStaticData("ID,MODEL_NAME,ATTRIBUTE_ID,DashSkill\n9001,P9001,RUNNER,D\n", true);
        SkillStaticData::InitStaticData("ID,PROPERTY,ANIMATON_FIRE,USING_TIME,COMBO_GROUP,COMBO_STEP\n"
                                        "N1,0,p1001_atk1,0.45,1,0\n"
                                        "N2,0,p1001_atk2,0.45,1,1\n"
                                        "N3,0,p1001_atk3,0.6,1,2\n"
                                        "H1,5,p1001_atk1,0.45,2,0\n"
                                        "H2,5,p1001_atk2,0.45,2,1\n"
                                        "S1,1,p1001_skill_a,0.9,0,0\n"
                                        "S2,1,p1001_skill_b,0.8,0,0\n"
                                        "S3,1,p1001_skill_b,0.8,0,0\n"
                                        "D,2,p1001_charge_fire,0.4,0,0\n",
                                        true);
        stage = MakeStage();
        fighter = MakeFighter();
        auto data = Data("RUNNER", "9001");
        data->ChargeSkillID = "D";
        data->SetNormalSkillList({"N1", "N2", "N3"});
        // As many hot keys as normal attacks, so each remembered combo step 0-2 has a hot-key
        // skill at the same index.
        data->SetSkillHotKeyList({"S1", "S2", "S3"});
        fighter->Init(data, Game::CampEnum::PLAYER_CAMP, true);
        stage->MainPlayerControl = fighter;
        auto* hud = eng::GameObject::Create("HUD")->AddComponent<Game::BattleHUDControl>();
        hud->SetEnabled(false);
        stage->BattleHUDControl = hud;
        style =
            eng::GameObject::Create("WarriorsStyle", &hud->gameObject())->AddComponent<Game::WarriorsStyleControl>();
        points = combat_test::MakeSkillPoints(style->gameObject());
        Step();
        runner = fighter->CharacterSkillControl.Get();
    }

    // Both readers give an empty string when there is no row, so comparing with "" means "nothing
    // running" or "nothing queued".
    std::string Running() const { return runner->NowSkillStaticData ? runner->NowSkillStaticData->ID : ""; }
    std::string Queued() const { return runner->NextSkillStaticData ? runner->NextSkillStaticData->ID : ""; }
    // ASSERT_TRUE needs a void function, and a failure leaves only this helper, not the test that
    // called it.
    void Idle() {
        ASSERT_TRUE(StepUntil([&] { return !runner->NowSkillStaticData; }, 200));
    }
    // Uses the skill and steps until its request is recorded.
    void Started(const std::string& id) {
        // An accepted UseSkill only begins the start; the request shows up in NowUseSkillInfo some
        // steps later. The wait compares the ID too, so a record of an earlier skill would not end
        // it.
        ASSERT_TRUE(style->UseSkill(id, true)) << id;
        ASSERT_TRUE(StepUntil([&] { return runner->NowUseSkillInfo && runner->NowUseSkillInfo->SkillID == id; }, 20));
    }

    Game::BattleStageControl* stage = nullptr;
    Game::CharacterControl* fighter = nullptr;
    Game::CharacterSkillControl* runner = nullptr;
    // SkillButtonPolicy points this at its own style control but does not replace points, so its
    // tests use style and leave points alone.
    Game::WarriorsStyleControl* style = nullptr;
    Game::BattleSkillPointUI* points = nullptr;
};

TEST_F(ButtonPolicy, ABelowThresholdTwoUsesTheFirstAndQueuesTheStepAfterTheRunningAttack) {
    style->OnAButtonDown();
    style->OnAButtonUp();
    EXPECT_EQ(Running(), "N1");
    // The 0.1 s takes N1 past its starting phase, during which A has no effect, yet leaves it
    // running so that the second press has an attack to follow.
    Step(2, kPolicyFrame);
    style->OnAButtonDown();
    style->OnAButtonUp();
    EXPECT_EQ(Running(), "N1");
    EXPECT_EQ(Queued(), "N2");
    ASSERT_TRUE(StepUntil([&] { return Running() == "N2"; }, 100)) << "the queued step follows";

    // N2 has to finish first, so that N3 starts from rest. N3 is step 2, the last of three, so the
    // step after it is 0 again, which is N1.
    Idle();
    Started("N3");
    style->OnAButtonDown();
    style->OnAButtonUp();
    EXPECT_EQ(Queued(), "N1") << "the combo wraps";
}

TEST_F(ButtonPolicy, AWhileASkillIsStartingDoesNothing) {
    // A normal attack is used and finished first, so the check also covers a policy that has
    // already seen one.
    Started("N1");
    Idle();
    // UseSkill is called directly because Started would step on until the request is recorded, and
    // the press has to arrive while IsSkillStarting still holds.
    ASSERT_TRUE(style->UseSkill("S1", true));
    ASSERT_TRUE(runner->IsSkillStarting());
    style->OnAButtonDown();
    style->OnAButtonUp();
    EXPECT_EQ(Running(), "S1");
    EXPECT_EQ(Queued(), "");
}

TEST_F(ButtonPolicy, AtThresholdTwoOrMoreANeverQueues) {
    fighter->CharacterData->SetNormalSkillList({"H1", "H2"});
    // The fixture set the list to N1-N3 earlier; clearing the first attack along with the list
    // keeps one held from those from outliving the change, as the press must start H1.
    fighter->CharacterData->FirstNormalSkill.reset();
    style->OnAButtonDown();
    style->OnAButtonUp();
    EXPECT_EQ(Running(), "H1");
    Step(2, kPolicyFrame);
    // The same timing as in the N1 case, where the second press queued N2. H1 and H2 have priority
    // 5, so here the press neither queues H2 nor replaces H1.
    style->OnAButtonDown();
    style->OnAButtonUp();
    EXPECT_EQ(Queued(), "");
    EXPECT_EQ(Running(), "H1") << "the same priority does not override";
}

TEST_F(ButtonPolicy, BUsesTheHotKeySkillOfTheRememberedComboStep) {
    struct Case {
        Strings hotKeys;
        float wait;
        std::string expected;
    };
    // Each case runs N3, which is combo step 2. With three hot keys index 2 is S3; with two, index
    // 2 is past the end and B falls back to S1; after a wait of 2.2 s (44 steps) the step is
    // forgotten, which gives S1 again.
    for (const Case& c :
         std::vector<Case>{{{"S1", "S2", "S3"}, 0, "S3"}, {{"S1", "S2"}, 0, "S1"}, {{"S1", "S2", "S3"}, 2.2f, "S1"}}) {
        fighter->CharacterData->SetSkillHotKeyList(c.hotKeys);
        // The cases share one fighter and S1 is used in two of them, so cooldowns are dropped to
        // keep one case from deciding the next.
        runner->SkillCoolDownList.clear();
        Started("N3");
        Idle();
        Step(static_cast<int>(c.wait / kPolicyFrame), kPolicyFrame);
        style->OnBButtonDown();
        style->OnBButtonUp();
        EXPECT_EQ(Running(), c.expected) << c.hotKeys.size() << " hot keys, " << c.wait << " s";
        Idle();
    }
}

TEST_F(ButtonPolicy, AChargeKeepsTheRememberedAttackAndAnotherSkillForgetsIt) {
    Started("N3");
    // The skill-point display: normal index + 1 without the B mark, hot-key index with it.
    EXPECT_EQ(combat_test::ShownPoints(*points), "111");
    // N3 has index 2, so the count is 2 + 1 = 3 and three marks are lit.
    EXPECT_EQ(points->NowACount, 3);
    Idle();
    Started("D");
    EXPECT_EQ(points->NowACount, 3) << "the charge skill is in neither list and shows nothing";
    Idle();
    // Policy() returns the general interface, while the two getters below belong to
    // NormalStylePolicy. The cast also proves that this fighter was given that policy.
    auto* policy = dynamic_cast<Game::NormalStylePolicy*>(style->Policy());
    ASSERT_NE(policy, nullptr);
    EXPECT_EQ(policy->GetCacheNormalAttackStep(), 2);
    EXPECT_EQ(policy->GetBSkillIDByAStep(), "S3");
    // S2 is a hot-key skill, not the charge skill, so the step drops from 2 to 0 and B would now
    // give S1. S2 is at index 1, hence one lit mark with the B mark.
    Started("S2");
    EXPECT_EQ(policy->GetCacheNormalAttackStep(), 0);
    EXPECT_EQ(policy->GetBSkillIDByAStep(), "S1");
    EXPECT_EQ(combat_test::ShownPoints(*points), "100+B");
    EXPECT_TRUE(points->SkillName->gameObject().activeSelf());
    EXPECT_EQ(points->SkillName->text, SkillStaticData::GetStaticData("S2")->NAME());
}

TEST_F(ButtonPolicy, AUseWithoutACameraTargetFirstPicksTheClosestLivingEnemyUnlessTheSkillCancelsIt) {
    auto* camera = eng::GameObject::Create("Camera")->AddComponent<Game::GameCameraControl>();
    stage->GameCameraControl = camera;
    struct Placed {
        const char* name;
        Game::CampEnum camp;
        float x;
        bool dead;
    };
    std::vector<Game::CharacterControl*> others;
    // From the fighter at x = 0 the distances are 1, 2, 9 and 4. The two closest are ruled out by
    // camp and by death, leaving Near at 4. Its negative x shows that distance counts and not the
    // coordinate, and its last place that list order does not.
    for (const Placed& p : std::vector<Placed>{{"Friend", Game::CampEnum::PLAYER_CAMP, 1, false},
                                               {"Corpse", Game::CampEnum::ENEMY_CAMP, 2, true},
                                               {"Far", Game::CampEnum::ENEMY_CAMP, 9, false},
                                               {"Near", Game::CampEnum::ENEMY_CAMP, -4, false}}) {
        Game::CharacterControl* other = MakeFighter(p.name);
        other->Init(Data("RUNNER"), p.camp, true);
        other->transform().SetPosition({p.x, 0, 0});
        if (p.dead) other->CharacterData->HP = 0;
        others.push_back(other);
    }
    fighter->transform().SetPosition({0, 0, 0});

    // Set on the table row before the use, since the skill's row carries the choice.
    SkillStaticData::GetStaticData("S1")->CancelAutoSelectTarget = true;
    ASSERT_TRUE(style->UseSkill("S1", true));
    EXPECT_EQ(camera->FocusTarget(), nullptr) << "a skill that cancels the choice picks nothing";
    Idle();
    ASSERT_TRUE(style->UseSkill("N1", true));
    EXPECT_EQ(camera->FocusTarget(), others[3]);
    // Near is dead by the next use, yet stays the target, because the choice is made only when the
    // camera has none. SelectNewTarget then does look again and finds Far, the one living enemy
    // left.
    others[3]->CharacterData->HP = 0;
    Idle();
    ASSERT_TRUE(style->UseSkill("N1", true));
    EXPECT_EQ(camera->FocusTarget(), others[3]) << "a camera with a target keeps it";
    EXPECT_TRUE(camera->CameraTargetControl->SelectNewTarget());
    EXPECT_EQ(camera->FocusTarget(), others[2]);
}

// The same fighter on a display with an A button and two skill buttons (given S1 and S2 by the display's set-up);
// S1 cools down for 5 s, S2 for 8 s.
class SkillButtonPolicy : public ButtonPolicy {
protected:
    // ButtonPolicy's constructor has already run in full, so the first display exists and is
    // destroyed here before stage and style are pointed at the new one.
    SkillButtonPolicy() {
        SkillStaticData::InitStaticData("ID,PROPERTY,ANIMATON_FIRE,USING_TIME,COMBO_GROUP,COMBO_STEP,CD_TIME\n"
                                        "N1,0,p1001_atk1,0.45,1,0,0\n"
                                        "N2,0,p1001_atk2,0.45,1,1,0\n"
                                        "N3,0,p1001_atk3,0.6,1,2,0\n"
                                        "S1,1,p1001_skill_a,0.9,0,0,5\n"
                                        "S2,1,p1001_skill_b,0.8,0,0,8\n"
                                        "S3,1,p1001_skill_b,0.8,0,0,0\n",
                                        true);
        eng::Destroy(&stage->BattleHUDControl->gameObject());
        eng::GameObject* hudObject = eng::GameObject::Create("SkillHUD");
        hud = hudObject->AddComponent<Game::BattleHUDControl>();
        hud->SetEnabled(false);
        stage->BattleHUDControl = hud;
        eng::GameObject* styleObject = eng::GameObject::Create("WarriorsStyle", hudObject);
        aButton = eng::GameObject::Create("AButton", styleObject)->AddComponent<eng::ui::Button>();
        for (const char* name : {"SkillButton1", "SkillButton2"}) {
            eng::GameObject* object = eng::GameObject::Create(name, styleObject);
            // The button and cooldown components go on the object before CharacterSkillButton,
            // through whose members the tests reach them.
            object->AddComponent<eng::ui::Button>();
            object->AddComponent<Game::CDTimeControl>();
            auto* button = object->AddComponent<Game::CharacterSkillButton>();
            // Taken before the button is added to the list, so the index equals its place: 0, then
            // 1.
            button->SkillIndex = static_cast<int>(hud->CharacterSkillButtons.size());
            hud->CharacterSkillButtons.emplace_back(button);
        }
        style = styleObject->AddComponent<Game::WarriorsStyleControl>();
        style->AButton = aButton;
        Step();
        // Runs once the buttons are in the list and the style control has had a step. S3 is the
        // third hot key and gets no button.
        hud->InitSkillButtons();
    }
    Game::CharacterSkillButton* Button(std::size_t i) const { return hud->CharacterSkillButtons[i].Get(); }

    Game::BattleHUDControl* hud = nullptr;
    eng::ui::Button* aButton = nullptr;
};

TEST_F(SkillButtonPolicy, ASkillButtonUsesItsSkillAndShowsItsCooldownUnlessBusyOrCooling) {
    ASSERT_EQ(Button(0)->SkillID, "S1");
    ASSERT_EQ(Button(1)->SkillID, "S2");
    EXPECT_TRUE(Button(0)->Button->Press());
    EXPECT_EQ(Running(), "S1");
    EXPECT_TRUE(Button(0)->CDTimeControl->InCoolDown());
    EXPECT_NEAR(Button(0)->CDTimeControl->RemainingTime(), 5, 0.01f);
    // No step has passed since the press, so this refusal comes from the starting phase; the one
    // after 0.15 s comes from S1 running, as it takes 0.9 s.
    EXPECT_FALSE(Button(1)->OnClick()) << "another skill is starting";
    Step(3, kPolicyFrame);
    EXPECT_FALSE(Button(1)->OnClick()) << "another skill is in use";
    Idle();
    // S1 is over after 0.9 s, but its cooldown has run since the press and has about 4 s left.
    EXPECT_FALSE(Button(0)->OnClick()) << "its own cooldown";
    EXPECT_EQ(Running(), "");

    // S2 used another way (the B button) shows on the button holding it.
    Started("S2");
    EXPECT_TRUE(Button(1)->CDTimeControl->InCoolDown());
    Idle();
    // These steps alone last just over 5 s, enough to outlast S1's cooldown.
    Step(static_cast<int>(5.2f / kPolicyFrame), kPolicyFrame);
    EXPECT_FALSE(Button(0)->CDTimeControl->InCoolDown());
    EXPECT_TRUE(Button(0)->OnClick());
}

TEST_F(SkillButtonPolicy, TheAutoFightClicksTheLastReadySkillButtonAndFallsBackToTheAttack) {
    Game::IWarriorsStylePolicy* policy = style->Policy();
    fighter->m_MoveDirection = eng::Vector3{1, 0, 0};
    // With both buttons ready the last one wins, S2. In the second round S2 still has most of its
    // 8 s to go, so S1 is clicked. In the third both are cooling down, and the normal attack N1 is
    // left.
    const Strings expected{"S2", "S1", "N1"};
    for (const std::string& id : expected) {
        policy->OnAIAttackUpdate();
        EXPECT_EQ(Running(), id);
        EXPECT_EQ(fighter->m_MoveDirection, (eng::Vector3{})) << "the fighter stops to attack";
        Step(2, kPolicyFrame);
        policy->OnAIAttackUpdate();
        EXPECT_EQ(Running(), id) << "nothing while a skill is in use";
        Idle();
    }
    EXPECT_FALSE(style->IsAButtonHeld) << "the auto-fight's press does not hold A";
}

TEST_F(SkillButtonPolicy, HoldingAWalksTheComboAndLettingGoEndsIt) {
    ASSERT_TRUE(aButton->Hold());
    EXPECT_EQ(Running(), "N1");
    // Starts with N1 because the lambda compares with seen.back(), which needs a non-empty list.
    Strings seen{"N1"};
    ASSERT_TRUE(StepUntil(
        [&] {
            // Records changes only: gaps with nothing running and repeated steps of the same
            // attack are skipped. Stopping at three entries ends the walk at N3, before the combo
            // can wrap.
            if (!Running().empty() && Running() != seen.back()) seen.push_back(Running());
            return seen.size() == 3;
        },
        200));
    EXPECT_EQ(seen, (Strings{"N1", "N2", "N3"}));
    aButton->Release();
    EXPECT_FALSE(style->IsAButtonHeld);
    Idle();
    // Another second (20 steps of 0.05 s) gives a late attack time to appear.
    Step(20, kPolicyFrame);
    EXPECT_EQ(Running(), "") << "no attack after the release";
}

} // namespace
