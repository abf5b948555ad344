#include <memory>
#include <string>
#include <vector>

#include "FighterFixture.h"
#include "combat/SkillStaticData.h"
#include "combat/UseSkillInfo.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/NormalStylePolicy.h"
#include "presentation/WarriorsStyleControl.h"

namespace {

using Game::SkillStaticData;
using Strings = std::vector<std::string>;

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
        data->SetSkillHotKeyList({"S1", "S2", "S3"});
        fighter->Init(data, Game::CampEnum::PLAYER_CAMP, true);
        stage->MainPlayerControl = fighter;
        auto* hud = eng::GameObject::Create("HUD")->AddComponent<Game::BattleHUDControl>();
        hud->SetEnabled(false);
        stage->BattleHUDControl = hud;
        style =
            eng::GameObject::Create("WarriorsStyle", &hud->gameObject())->AddComponent<Game::WarriorsStyleControl>();
        Step();
        runner = fighter->CharacterSkillControl.Get();
    }
    ~ButtonPolicy() override { SkillStaticData::InitStaticData("ID\n", true); }

    std::string Running() const { return runner->NowSkillStaticData ? runner->NowSkillStaticData->ID : ""; }
    std::string Queued() const { return runner->NextSkillStaticData ? runner->NextSkillStaticData->ID : ""; }
    void Idle() {
        ASSERT_TRUE(StepUntil([&] { return !runner->NowSkillStaticData; }, 200));
    }
    // Uses the skill and steps until its request is recorded.
    void Started(const std::string& id) {
        ASSERT_TRUE(style->UseSkill(id, true)) << id;
        ASSERT_TRUE(StepUntil([&] { return runner->NowUseSkillInfo && runner->NowUseSkillInfo->SkillID == id; }, 20));
    }

    Game::BattleStageControl* stage = nullptr;
    Game::CharacterControl* fighter = nullptr;
    Game::CharacterSkillControl* runner = nullptr;
    Game::WarriorsStyleControl* style = nullptr;
};

TEST_F(ButtonPolicy, ABelowThresholdTwoUsesTheFirstAndQueuesTheStepAfterTheRunningAttack) {
    style->OnAButtonDown();
    style->OnAButtonUp();
    EXPECT_EQ(Running(), "N1");
    Step(2, kPolicyFrame);
    style->OnAButtonDown();
    style->OnAButtonUp();
    EXPECT_EQ(Running(), "N1");
    EXPECT_EQ(Queued(), "N2");
    ASSERT_TRUE(StepUntil([&] { return Running() == "N2"; }, 100)) << "the queued step follows";

    Idle();
    Started("N3");
    style->OnAButtonDown();
    style->OnAButtonUp();
    EXPECT_EQ(Queued(), "N1") << "the combo wraps";
}

TEST_F(ButtonPolicy, AWhileASkillIsStartingDoesNothing) {
    Started("N1");
    Idle();
    ASSERT_TRUE(style->UseSkill("S1", true));
    ASSERT_TRUE(runner->IsSkillStarting());
    style->OnAButtonDown();
    style->OnAButtonUp();
    EXPECT_EQ(Running(), "S1");
    EXPECT_EQ(Queued(), "");
}

TEST_F(ButtonPolicy, AtThresholdTwoOrMoreANeverQueues) {
    fighter->CharacterData->SetNormalSkillList({"H1", "H2"});
    fighter->CharacterData->FirstNormalSkill.reset();
    style->OnAButtonDown();
    style->OnAButtonUp();
    EXPECT_EQ(Running(), "H1");
    Step(2, kPolicyFrame);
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
    for (const Case& c :
         std::vector<Case>{{{"S1", "S2", "S3"}, 0, "S3"}, {{"S1", "S2"}, 0, "S1"}, {{"S1", "S2", "S3"}, 2.2f, "S1"}}) {
        fighter->CharacterData->SetSkillHotKeyList(c.hotKeys);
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
    Idle();
    Started("D");
    Idle();
    auto* policy = dynamic_cast<Game::NormalStylePolicy*>(style->Policy());
    ASSERT_NE(policy, nullptr);
    EXPECT_EQ(policy->GetCacheNormalAttackStep(), 2);
    EXPECT_EQ(policy->GetBSkillIDByAStep(), "S3");
    Started("S2");
    EXPECT_EQ(policy->GetCacheNormalAttackStep(), 0);
    EXPECT_EQ(policy->GetBSkillIDByAStep(), "S1");
    // The skill-point display: hot-key index with B, normal index + 1 without.
    const auto& shown = style->SkillPointUI.History();
    ASSERT_EQ(shown.size(), 2u) << "the charge skill is in neither list";
    EXPECT_EQ(shown.front().Index, 3);
    EXPECT_FALSE(shown.front().IsBButton);
    EXPECT_EQ(shown.back().Index, 1);
    EXPECT_TRUE(shown.back().IsBButton);
}

} // namespace
