/*
 * Drives a fighter's skill runner through starting, overriding, casting, cooling down and ending
 * skills, using small in-memory tables. The fixture loads those tables before it makes the
 * fighter, because the fighter's data refers to their rows by id. A test then starts a skill
 * through Use, moves game time on with Run or Step, and reads the outcome from the runner's state,
 * its cooldown list and the animator's triggers. One fighter serves a whole test, so tests that
 * loop over cases stop the running skill, and where needed clear the cooldowns, before the next
 * case.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "FighterFixture.h"
#include "combat/UseSkillInfo.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "pets/data/PetLevelRefrenceStaticData.h"
#include "rooms/GNetCharacter.h"
#include "rooms/GNetSkillCharacter.h"
#include "rooms/RoomNetworkManager.h"
#include "support/client/NetRole.h"

namespace {

using Game::CharacterSkillControl;
using Game::SkillStaticData;
using Type = CharacterSkillControl::CooldownTimeType;

// Twenty frames make a second, so phases and cooldowns are seen no finer than 0.05 s, and time
// limits in the tests leave at least a frame of slack.
constexpr float kRunnerFrame = 0.05f;

// A fighter of character 9001 with a normal attack (0), a hot-key skill (1), a charge skill (PROPERTY 2, priority
// 3), a power-up skill (priority 4) and skills for the phase rules. The fighter controller's clips give the fire
// lengths (p1001_atk1 0.6 s, p1001_charge_fire 0.5 s).
class SkillRunner : public combat_test::FighterTest {
protected:
    SkillRunner() {
        // The two CDTIME columns shorten the pet skill's cooldown only: skill A still starts with
        // its full 8 s.
        Game::AttributeStaticData::InitStaticData("ID,MAX_HP,SPEED,CDTIME_Value,CDTIME_CHANGE\n"
                                                  "RUNNER,1000,6,2,-0.1\n",
                                                  true);
        Game::CharacterStaticData::InitStaticData(
            "ID,MODEL_NAME,ATTRIBUTE_ID,NormalSkills,DashSkill,PowerUpSkill\n9001,P9001,RUNNER,N1-N2,D,P\n", true);
        // Several rows form pairs that differ in one thing. HOLD and QUICK share their clips but
        // cast for 1.5 s and 0 s; C_OLD and C_NEW share combo group 7 and step 2 but cool down for
        // 4 s and 9 s. DELAYED and BARE have no clips at all, so only their trigger rows can give
        // them something to do.
        SkillStaticData::InitStaticData(
            "ID,PROPERTY,ANIMATON_START,ANIMATON_CASTING,ANIMATON_FIRE,CD_TIME,CAST_TIME,USING_TIME,COMBO_GROUP,"
            "COMBO_STEP\n"
            "N1,0,,,p1001_atk1,0,0,0.45,1,0\n"
            "N2,0,,,p1001_atk2,0,0,0.45,1,1\n"
            "A,1,,,p1001_skill_a,8,0,0.9,0,0\n"
            "B,1,,,p1001_skill_b,0,0,0.8,0,0\n"
            "D,2,,,p1001_charge_fire,0,0,0.4,0,0\n"
            "P,1,,,p1001_power,0,0,0.8,0,0\n"
            "HOLD,1,p1001_charge_start,p1001_charge_cast,p1001_charge_fire,0,1.5,0.4,0,0\n"
            "QUICK,1,p1001_charge_start,p1001_charge_cast,p1001_charge_fire,0,0,0.4,0,0\n"
            "DELAYED,1,,,,0,1,0,0,0\n"
            "BARE,1,,,,0,0,0,0,0\n"
            "C_OLD,0,,,p1001_atk1,4,0,0.45,7,2\n"
            "C_NEW,0,,,p1001_atk1,9,0,0.45,7,2\n",
            true);
        // BARE does have a trigger row, but its delay of 0 does not count as a delayed trigger.
        Game::SkillTriggerStaticData::InitStaticData("SKILL_ID,INDEX,DELAY_MSTIME\nDELAYED,0,0.4\nBARE,0,0\n", true);
        Game::PetLevelRefrenceStaticData::InitStaticData("ID,Level,SkillStatus,SkillCD\nP1,1,PET_SK,20\n", true);
        fighter = MakeFighter();
        auto data = Data("RUNNER", "9001");
        data->ChargeSkillID = "D";
        fighter->Init(data, Game::CampEnum::PLAYER_CAMP, true);
        Step();
        runner = fighter->CharacterSkillControl.Get();
    }

    // Each call makes a new use request. The result tells whether the skill was accepted, so
    // refusals can be checked as well.
    bool Use(const std::string& id) { return runner->UseSkill(std::make_shared<Game::UseSkillInfo>(id)); }
    // Rounds to whole frames, since a quotient just below a whole number would lose a frame if it
    // were cut off. Run(0.9f) makes 18 steps.
    void Run(float seconds) { Step(static_cast<int>(std::lround(seconds / kRunnerFrame)), kRunnerFrame); }
    eng::Animator* Anim() { return AnimatorOf(fighter); }

    Game::CharacterControl* fighter = nullptr;
    CharacterSkillControl* runner = nullptr;
};

// Equal priority is refused, even for the same skill or for the next combo step (N2 over N1). P
// has the same PROPERTY as A and B; it is the character row's PowerUpSkill column that singles it
// out and lets it override D.
TEST_F(SkillRunner, AHigherPriorityOverridesTheRunningSkillAndNothingElseDoes) {
    struct Case {
        std::string running;
        std::string next;
        bool allowed;
    };
    for (const Case& c : std::vector<Case>{{"N1", "A", true},
                                           {"N1", "N2", false},
                                           {"N1", "N1", false},
                                           {"N1", "D", true},
                                           {"N1", "P", true},
                                           {"A", "B", false},
                                           {"A", "D", true},
                                           {"D", "P", true},
                                           {"P", "D", false}}) {
        // Puts the runner back to idle. Without clearing the list, A's 8 s cooldown would still
        // run in the next case that starts A, and the refusal would have nothing to do with
        // priority.
        runner->StopUsingSkill();
        Run(1);
        runner->SkillCoolDownList.clear();
        ASSERT_TRUE(Use(c.running)) << c.running;
        Step(2, kRunnerFrame);
        // Makes sure the first skill still runs; on an idle runner a case that expects true would
        // prove nothing.
        ASSERT_TRUE(runner->IsSkillUsing()) << c.running;
        EXPECT_EQ(runner->CheckUseSkill(SkillStaticData::GetStaticData(c.next).get()), c.allowed)
            << c.next << " over " << c.running;
    }
}

TEST_F(SkillRunner, TheDeadCannotUseSkillsEvenWhenAlwaysAllowed) {
    fighter->AlwaysCanUseSkill = true;
    fighter->CharacterData->HP = 0;
    EXPECT_FALSE(runner->CheckUseSkill(SkillStaticData::GetStaticData("A").get()));
    // Same skill and same flag with HP above zero, which shows that the HP alone caused the
    // refusal.
    fighter->CharacterData->HP = 5;
    EXPECT_TRUE(runner->CheckUseSkill(SkillStaticData::GetStaticData("A").get()));
}

TEST_F(SkillRunner, CooldownsRunOnGameTime) {
    ASSERT_TRUE(Use("A"));
    EXPECT_FLOAT_EQ(runner->GetCooldownTime(Type::Skill, "A"), 8.0f);
    Run(5);
    // 8 s minus 100 frames of 0.05 s. The tolerance takes up the rounding error of the added
    // frames.
    EXPECT_NEAR(runner->GetCooldownTime(Type::Skill, "A"), 3.0f, 1e-3f);
    EXPECT_FALSE(runner->CheckUseSkill(SkillStaticData::GetStaticData("A").get()));
    Run(3);
    // Compared with exactly zero, so the remaining time has to stop there and not turn negative.
    EXPECT_FLOAT_EQ(runner->GetCooldownTime(Type::Skill, "A"), 0.0f);
    EXPECT_TRUE(runner->CheckSkillNotInCooldownTime("A"));
    EXPECT_TRUE(Use("A"));

    // A pet skill: (20 - 2) x (1 - 0.1).
    runner->SetSkillCDTime(Type::PetSkill, "PET_SK");
    // Setting the same type and id again replaces the entry. The list holds A, used again above,
    // and PET_SK.
    EXPECT_NEAR(runner->GetCooldownTime(Type::PetSkill, "PET_SK"), 16.2f, 1e-3f);
    runner->SetSkillCDTime(Type::PetSkill, "PET_SK");
    EXPECT_EQ(runner->SkillCoolDownList.size(), 2u) << "one entry per type and id";
    // NO_PET has no row in the pet level table, so no entry is added.
    runner->SetSkillCDTime(Type::PetSkill, "NO_PET");
    EXPECT_EQ(runner->SkillCoolDownList.size(), 2u);
}

TEST_F(SkillRunner, AComboSkillTakesTheCooldownOfItsGroupsFirstRow) {
    ASSERT_TRUE(Use("C_NEW"));
    // C_NEW's own row says 9 s, but C_OLD comes first in the table with the same group and step,
    // so its 4 s apply.
    EXPECT_FLOAT_EQ(runner->GetCooldownTime(Type::Skill, "C_NEW"), 4.0f);
}

TEST_F(SkillRunner, ACastingHoldGetsFireAfterItsCastTime) {
    ASSERT_TRUE(Use("HOLD"));
    float castingAt = -1, fireAt = -1;
    // At most 200 frames, or 10 s, so a trigger that never comes fails the checks below and does
    // not hang the test.
    for (int i = 0; i < 200 && fireAt < 0; ++i) {
        Step(1, kRunnerFrame);
        const float now = static_cast<float>(eng::Time::time());
        if (castingAt < 0 && fighter->CharacterAnimatorControl()->IsInCastingState()) castingAt = now;
        if (Anim()->IsTriggerSet("Fire")) fireAt = now;
    }
    ASSERT_GE(castingAt, 0);
    ASSERT_GE(fireAt, 0);
    // With a cast time of 1.5 s the trigger may come between 1.45 s and 1.65 s after the casting
    // state was first seen, as both moments are only noticed at a frame's end.
    EXPECT_GE(fireAt - castingAt, 1.5f - kRunnerFrame);
    EXPECT_LE(fireAt - castingAt, 1.5f + 3 * kRunnerFrame);
}

TEST_F(SkillRunner, NoCastTimeMeansNoFireTriggerAndTheSkillEnds) {
    ASSERT_TRUE(Use("QUICK"));
    bool fired = false, fireState = false;
    for (int i = 0; i < 60; ++i) {
        Step(1, kRunnerFrame);
        fired = fired || Anim()->IsTriggerSet("Fire");
        fireState = fireState || fighter->CharacterAnimatorControl()->GetNowSkillStateNormalizedTime() >= 0;
    }
    EXPECT_FALSE(fired);
    EXPECT_TRUE(fireState) << "the casting state is left by itself";
    // The static data is what tells whether a skill runs. The use info of a skill with clips stays
    // after its end, so it cannot serve as that test.
    EXPECT_EQ(runner->NowSkillStaticData, nullptr);
    ASSERT_NE(runner->NowUseSkillInfo, nullptr);
    EXPECT_EQ(runner->NowUseSkillInfo->SkillID, "QUICK");
}

TEST_F(SkillRunner, ADelayedOnlySkillRunsForItsCastTimeWithoutARequest) {
    ASSERT_TRUE(Use("DELAYED"));
    // DELAYED has a cast time of 1 s: it still runs at 0.9 s and is over by 1.2 s.
    Run(0.9f);
    EXPECT_NE(runner->NowSkillStaticData, nullptr);
    Run(0.3f);
    EXPECT_EQ(runner->NowSkillStaticData, nullptr);
    EXPECT_EQ(runner->NowUseSkillInfo, nullptr);
}

TEST_F(SkillRunner, ASkillWithNeitherClipNorDelayIsRefused) {
    EXPECT_FALSE(Use("BARE"));
    EXPECT_FALSE(Use("MISSING"));
    // The extra arguments do not get an id without a skill row past the check either.
    EXPECT_FALSE(runner->UseSkill(std::make_shared<Game::UseSkillInfo>("MISSING"), false, true));
    EXPECT_EQ(runner->NowSkillStaticData, nullptr);
}

TEST_F(SkillRunner, AStuckSkillGetsCastingStopFiveSecondsAfterItsCastTime) {
    // A running skill whose phases never move on.
    runner->NowSkillStaticData = SkillStaticData::GetStaticData("HOLD");
    Step(1, kRunnerFrame);
    // HOLD casts for 1.5 s, so the limit lies at 6.5 s. Together with the single step above, the
    // first check is made at 6.35 s and the second at 6.75 s.
    Run(1.5f + 4.8f);
    EXPECT_FALSE(Anim()->IsTriggerSet("CastingStop"));
    Run(0.4f);
    EXPECT_TRUE(Anim()->IsTriggerSet("CastingStop"));
}

TEST_F(SkillRunner, AQueuedSkillStartsWhenTheRunningOneEnds) {
    ASSERT_TRUE(Use("N1"));
    // N2 cannot override N1, so it can only start by way of this slot, which has to be empty again
    // afterwards.
    runner->NextSkillStaticData = SkillStaticData::GetStaticData("N2");
    ASSERT_TRUE(StepUntil([&] { return runner->NowSkillStaticData && runner->NowSkillStaticData->ID == "N2"; }, 100));
    EXPECT_EQ(runner->NextSkillStaticData, nullptr);
}

TEST_F(SkillRunner, InChargeOnlyWhileTheChargeSkillsFireClipPlays) {
    struct Case {
        std::string skill; // empty: stand idle
        bool inCharge;
    };
    for (const Case& c : std::vector<Case>{{"D", true}, {"N1", false}, {"", false}}) {
        runner->StopUsingSkill();
        Run(1);
        if (!c.skill.empty()) {
            ASSERT_TRUE(Use(c.skill)) << c.skill;
        }
        // Two frames are 0.1 s, well inside the 0.5 s fire clip of D.
        Step(2, kRunnerFrame);
        EXPECT_EQ(runner->IsInCharge(), c.inCharge) << c.skill;
    }
    // The charge state depends on the skill named in the fighter's data, not on PROPERTY 2 or on
    // the clip: D still starts here, but it is no longer the fighter's charge skill.
    fighter->CharacterData->ChargeSkillID = "GONE";
    runner->StopUsingSkill();
    Run(1);
    ASSERT_TRUE(Use("D"));
    Step(2, kRunnerFrame);
    EXPECT_FALSE(runner->IsInCharge());
}

TEST_F(SkillRunner, AttackSpeedCountsOnlyWhileASkillRuns) {
    Game::AttributeStaticData::InitStaticData("ID,MAX_HP,SPEED,ATK_SPEED\nFAST,1000,6,0.5\n", true);
    Game::CharacterControl* fast = MakeFighter("Fast");
    fast->Init(Data("FAST", "9001"), Game::CampEnum::PLAYER_CAMP, true);
    Step();
    CharacterSkillControl* fastRunner = fast->CharacterSkillControl.Get();
    EXPECT_FLOAT_EQ(fastRunner->GetSkillAttackSpeed(), 1.0f);
    ASSERT_TRUE(fastRunner->UseSkill(std::make_shared<Game::UseSkillInfo>("A")));
    Step(2, kRunnerFrame);
    ASSERT_TRUE(fastRunner->IsSkillUsing());
    // 1 plus the ATK_SPEED of 0.5. While idle the same fighter reports plain 1.
    EXPECT_FLOAT_EQ(fastRunner->GetSkillAttackSpeed(), 1.5f);
}

TEST_F(SkillRunner, AStartedSkillReachesTheRoomReplicaOnlyWhenThisClientDrivesTheFighter) {
    struct Case {
        const char* name;
        Game::ENetCharacterType type;
        std::vector<std::string> sent;
    };
    const Case cases[] = {{"a player of this client", Game::ENetCharacterType::LocalPlayer, {"A"}},
                          {"a monster owned here", Game::ENetCharacterType::ServerMonster, {"A"}},
                          {"another client's player", Game::ENetCharacterType::RemotePlayer, {}}};
    eng::GameObject::Create("Room")->AddComponent<Game::RoomNetworkManager>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* link = fighter->gameObject().AddComponent<Game::GNetCharacter>();
        gc_test::SetNetRole(*link, c.type);
        auto* replica = fighter->gameObject().AddComponent<Game::GNetSkillCharacter>();
        link->NetSkillCharacter = replica;
        fighter->GNetCharacter = link;
        runner->StopUsingSkill();
        runner->SkillCoolDownList.clear();
        // The skill starts for all three roles; the role decides only whether it is sent.
        ASSERT_TRUE(Use("A"));
        EXPECT_EQ(replica->SentSkillUses, c.sent);
        EXPECT_FALSE(Use("A")) << "a refused use sends nothing";
        EXPECT_EQ(replica->SentSkillUses, c.sent);
        eng::Destroy(link);
        eng::Destroy(replica);
        // Drops the link together with its components, so the next case starts with a fighter that
        // has no replica.
        fighter->GNetCharacter.Reset();
        Step();
    }
}

TEST_F(SkillRunner, PartnerSlotAndWarningPositions) {
    EXPECT_FALSE(runner->IsHelperControl());
    Game::BattleStageControl* stage = MakeStage();
    stage->HelperControl = fighter;
    // The partner slot and the main player are told apart: filling the one does not make the
    // fighter the other.
    EXPECT_TRUE(runner->IsHelperControl());
    EXPECT_FALSE(runner->IsMainPlayerControl());
    stage->HelperControl = eng::Ref<Game::CharacterControl>();
    EXPECT_FALSE(runner->IsHelperControl());

    runner->MissilePosMap[2] = eng::Vector3{1, 0, 3};
    EXPECT_EQ(runner->GetMissilePos(2), (eng::Vector3{1, 0, 3}));
    // An index that was never stored reads as the zero vector, so the result alone cannot tell it
    // from a marker at the origin.
    EXPECT_EQ(runner->GetMissilePos(0), (eng::Vector3{}));
}

} // namespace
