/*
 * Checks the conditions that let an AI state machine change state, and the skill lookup that the
 * cooldown condition uses. Most tests call Check directly on a runner and call OnTransfer by hand
 * in place of a transfer, because that call is what starts timers and records flags. Conditions
 * that compete or depend on running actions are instead attached to real states and judged by the
 * state the runner ends in. Time moves only through stepping, and random results are either
 * counted over many draws or predicted by seeding the generator.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AIFixture.h"
#include "character/data/CharacterStaticData.h"
#include "combat/AIUtility.h"
#include "combat/data/SkillStaticData.h"

namespace {

using combat_test::AITest;
using combat_test::ScriptAction;
using Game::CampEnum;

// A runner on a lone monster whose machine has one idle state.
class AIConditionTest : public AITest {
protected:
    AIConditionTest() {
        machine = std::make_shared<Game::AIStateContainer>();
        idle = State(*machine, "Idle");
        machine->DefaultState = idle.get();
        grunt = Fighter("Grunt", CampEnum::ENEMY_CAMP, {});
        runner = Runner(*grunt, machine);
        runner->StartAI();
    }

    std::shared_ptr<Game::AIStateContainer> machine;
    std::shared_ptr<Game::AIState> idle;
    Game::CharacterControl* grunt = nullptr;
    Game::FSMAIControl* runner = nullptr;
};

// With CDTime 1 the samples fall at 0.9 s, 1.5 s and 2.5 s after OnTransfer: closed, then decided
// by RandomRate, then open without chance. The repeated checks in the first and last phase would
// expose a result that still depended on a draw.
TEST_F(AIConditionTest, AttackGroupIsClosedThenRandomThenOpenAfterItsTurn) {
    Game::AttackGroupCondition group;
    group.CDTime = 1;
    group.RandomRate = 0.5f;
    ASSERT_TRUE(group.Check(*runner)) << "a group that never attacked is open";
    group.OnTransfer(*runner);

    StepSeconds(0.9f);
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(group.Check(*runner));

    StepSeconds(0.6f);
    int open = 0;
    for (int i = 0; i < 400; ++i)
        open += group.Check(*runner) ? 1 : 0;
    // At a rate of 0.5, 400 checks open about 200 times with a standard deviation of 10, so the
    // limits lie eight deviations away and do not fail by bad luck.
    EXPECT_GT(open, 120);
    EXPECT_LT(open, 280);

    StepSeconds(1.0f);
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(group.Check(*runner));
}

// The limits 0.2 and 0.8 add up to 1, so on one shared draw the first condition takes 0.2 and
// below and the second takes the rest. With a draw for each, both would fail in 0.8 × 0.2 = 16% of
// the checks and the runner would stay in "Idle".
TEST_F(AIConditionTest, SharedRandomConditionsSplitOneDraw) {
    auto first = State(*machine, "First");
    auto second = State(*machine, "Second");
    auto low = std::make_shared<Game::RandomFSMCondition>();
    low->RandomRate = 0.2f;
    auto high = std::make_shared<Game::RandomFSMCondition>();
    high->RandomRate = 0.8f;
    Transfer(*idle, *first, 0, {low});
    Transfer(*idle, *second, 0, {high});

    int firsts = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        Game::MathHelper::Generator().Seed(seed);
        const float draw = Game::MathHelper::RandomFloat(0.0f, 1.0f);
        // Seeding again with the same number makes the runner's draw equal the one just read. This
        // holds only while entering the state and checking it take no other draw first.
        Game::MathHelper::Generator().Seed(seed);
        runner->ChangeState(idle.get());
        ASSERT_TRUE(runner->CheckTransfer(idle.get())) << "one of the two always passes";
        EXPECT_EQ(runner->NowState, draw <= 0.2f ? first.get() : second.get()) << "draw " << draw;
        firsts += runner->NowState == first.get() ? 1 : 0;
    }
    // Both outcomes must occur among the 60 seeds; otherwise the comparison above would have
    // exercised just one of the branches.
    EXPECT_GT(firsts, 0);
    EXPECT_LT(firsts, 60);
}

TEST_F(AIConditionTest, ActionOverHoldsOnlyAfterTheLastActionEnds) {
    auto next = State(*machine, "Next");
    auto over = std::make_shared<Game::ActionOverCondition>();
    auto busy = State(*machine, "Busy", 0.1f);
    // "A" lasts 0.2 s and "B" 0.6 s, so after 0.6 s "B" is still running and the condition must
    // refuse, while after 1.6 s both are done.
    busy->Actions = {std::make_shared<ScriptAction>("A", log, 0.2f), std::make_shared<ScriptAction>("B", log, 0.6f)};
    Transfer(*busy, *next, 0, {over});
    runner->ChangeState(busy.get());

    StepSeconds(0.6f);
    EXPECT_EQ(runner->NowState, busy.get()) << "the periodic checks run while an action is current";
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "B");

    StepSeconds(1.0f);
    EXPECT_EQ(runner->NowState, next.get());
    EXPECT_EQ(log.back(), "B.end");
}

TEST_F(AIConditionTest, DeadCheckWithoutATargetGivesItsOwnFlag) {
    // Keeps the runner from picking a target itself, so the first two checks really run without
    // one.
    machine->AutoTarget = false;
    Game::CharacterDeadCondition dead;
    EXPECT_TRUE(dead.Check(*runner));
    dead.IsDead = false;
    EXPECT_FALSE(dead.Check(*runner));

    Game::CharacterControl* hero = Fighter("Hero", CampEnum::PLAYER_CAMP, {3, 0, 0});
    runner->SetTarget(hero);
    // With a target the result is whether its state matches IsDead. IsDead is false by now, so the
    // living hero passes and the dead one does not.
    EXPECT_TRUE(dead.Check(*runner));
    hero->CharacterData->DirectSetHP(0);
    EXPECT_FALSE(dead.Check(*runner));
}

TEST_F(AIConditionTest, UseOnceAndPeriodAndFlagsFollowTheirTransfers) {
    Game::UseOnceCondition once;
    once.CheckUseName = "Roar";
    EXPECT_TRUE(once.Check(*runner));
    // The name is recorded on the fighter by the transfer, not by Check, so asking repeatedly does
    // not use the condition up.
    once.OnTransfer(*runner);
    EXPECT_FALSE(once.Check(*runner));
    EXPECT_EQ(grunt->FSMAIUseOnceFlag, std::vector<std::string>{"Roar"});

    Game::StatePeriodFSMCondition period;
    period.Period = 1;
    period.ResetTime = true;
    EXPECT_FALSE(period.Check(*runner));
    StepSeconds(1.05f);
    EXPECT_TRUE(period.Check(*runner));
    period.OnTransfer(*runner);
    EXPECT_FALSE(period.Check(*runner)) << "ResetTime starts the period again";

    Game::GlobalFlagCondition flag;
    flag.CheckFlagName = "Roar";
    // "Roar" is already in the fighter's use-once list at this point; the check still fails
    // because global flags are kept apart from that list. Only after SetGlobalFlag is filled in
    // does the transfer set the global one.
    EXPECT_FALSE(flag.Check(*runner));
    once.SetGlobalFlag = "Roar";
    once.OnTransfer(*runner);
    EXPECT_TRUE(flag.Check(*runner));
    flag.CheckExist = false;
    EXPECT_FALSE(flag.Check(*runner));
}

// Distance, HP and role checks against every enemy: only the distance check ignores the dead.
TEST_F(AIConditionTest, AnyEnemyChecksCountTheDeadExceptForDistance) {
    Game::CharacterControl* fallen = Fighter("Fallen", CampEnum::PLAYER_CAMP, {8, 0, 0});
    fallen->CharacterData->StaticID = "9001";
    fallen->CharacterData->DirectSetHP(0);

    Game::TargetDistanceCondition distance;
    distance.CheckTargetType = Game::ECheckTargetType::AnyEnemy;
    EXPECT_FALSE(distance.Check(*runner));

    Game::HPCondition hp;
    hp.CheckTargetType = Game::ECheckTargetType::AnyEnemy;
    EXPECT_TRUE(hp.Check(*runner));

    Game::CheckRoleCondition role;
    role.CheckTargetType = Game::ECheckTargetType::AnyEnemy;
    // The ids are separated by underscores and one match is enough: 9001 is found although nobody
    // has 1000. Clearing CheckExist then turns that same match into a refusal.
    role.RoleIDs = "1000_9001";
    EXPECT_TRUE(role.Check(*runner));
    role.CheckExist = false;
    EXPECT_FALSE(role.Check(*runner));

    Fighter("Standing", CampEnum::PLAYER_CAMP, {6, 0, 0});
    EXPECT_TRUE(distance.Check(*runner));
}

// Each of these conditions must answer false, and not fail, when the wave, breakable, part or
// skill it asks about does not exist.
TEST_F(AIConditionTest, WaveAndBreakableChecksNeedTheirObjects) {
    Game::WaveOnFSMCondition wave;
    wave.WaveName = "Missing";
    EXPECT_FALSE(wave.Check(*runner));
    Game::BreakObjectCondition crate;
    crate.MatchName = "Crate";
    EXPECT_FALSE(crate.Check(*runner));
    Game::PartBrokenCondition part;
    EXPECT_FALSE(part.Check(*runner));
    Game::CheckSkillCoolDownCondition skill;
    skill.SkillIndex = 424242;
    EXPECT_FALSE(skill.Check(*runner));
}

} // namespace

namespace {

// The skill an attack of an index would use, over a fighter whose character row lists the normal skill "N0" and
// the skills "S0-S1-S2", whose own hot-key list is ["H0", "H1"] and whose combo list (not read) is ["COMBO"], and a
// skill table that has every one of them and a row named by a bare index.
struct AISkillLookupCase {
    int index;
    bool normal;
    const char* expected; // "" for none
};

class AISkillLookupTest : public AITest, public ::testing::WithParamInterface<AISkillLookupCase> {
protected:
    AISkillLookupTest() {
        Game::SkillStaticData::InitStaticData("ID\nN0\nH0\nH1\nS0\nS1\nS2\nCOMBO\n1001\n", true);
        Game::CharacterStaticData::InitStaticData("ID,MODEL_NAME,ATTRIBUTE_ID,NormalSkills,Skills\n"
                                                  "9100,M9100,STILL,N0,S0-S1-S2\n",
                                                  true);
    }
};

TEST_P(AISkillLookupTest, TheRowsNormalListThenHotKeysThenTheRowsSkillsThenTheIndexAsAnId) {
    Game::CharacterControl* grunt = Fighter("Grunt", CampEnum::ENEMY_CAMP, {});
    grunt->CharacterData->StaticID = "9100";
    // This list differs from the row's N0, so a lookup that read the fighter's own normal list
    // would return "COMBO" and be noticed.
    grunt->CharacterData->SetNormalSkillList({"COMBO"});
    grunt->CharacterData->SetSkillHotKeyList({"H0", "H1"});
    const auto skill = Game::AIUtility::GetSkill(*grunt, GetParam().index, GetParam().normal);
    EXPECT_EQ(skill ? skill->ID : std::string(), GetParam().expected);
}

// The index is applied unchanged to each list in turn. Index 1 is past the single normal skill and
// gives H1; index 2 is past both hot keys too and gives S2, the third of the row's skills. 1001
// fits no list and is taken as an id, and 5 is neither a position nor an id, so nothing is found.
INSTANTIATE_TEST_SUITE_P(Lookups, AISkillLookupTest,
                         ::testing::Values(AISkillLookupCase{0, true, "N0"}, AISkillLookupCase{0, false, "H0"},
                                           AISkillLookupCase{1, true, "H1"}, AISkillLookupCase{2, true, "S2"},
                                           AISkillLookupCase{1001, false, "1001"}, AISkillLookupCase{5, false, ""}));

TEST_F(AITest, SkillCooldownConditionFollowsTheLookedUpSkill) {
    Game::SkillStaticData::InitStaticData("ID,CD_TIME\nH0,5\n", true);
    Game::CharacterControl* grunt = Fighter("Grunt", CampEnum::ENEMY_CAMP, {});
    grunt->CharacterData->SetSkillHotKeyList({"H0"});
    auto machine = std::make_shared<Game::AIStateContainer>();
    // The returned shared pointer is dropped at once, so DefaultState stays valid only because the
    // machine holds the state itself.
    machine->DefaultState = State(*machine, "Idle").get();
    Game::FSMAIControl* runner = Runner(*grunt, machine);
    runner->StartAI();
    Game::CheckSkillCoolDownCondition ready;

    EXPECT_TRUE(ready.Check(*runner));
    // The cooldown is started by hand, without a cast. No time is stepped before the second check,
    // so it falls inside the 5 s of H0.
    grunt->CharacterSkillControl->SetSkillCDTime(Game::CharacterSkillControl::CooldownTimeType::Skill, "H0");
    EXPECT_FALSE(ready.Check(*runner));
}

} // namespace
