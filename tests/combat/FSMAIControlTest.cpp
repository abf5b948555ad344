/*
 * Runs FSMAIControl on small state machines and checks when it changes state, in which order it
 * runs actions and what it does when a task throws or the runner is disabled. The tests build
 * states and transfers first, then create a runner for a fighter and call StartAI, which makes
 * DefaultState the current state. Scripted conditions count their checks and notifications, and
 * scripted actions write to the log shared through the fixture, so the order of calls can be
 * compared as text. Some tests call the runner directly for a single evaluation; others step game
 * time and let its tasks do the work.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AIFixture.h"
#include "engine/base/Log.h"
#include "rooms/GNetCharacter.h"
#include "rooms/GNetSkillCharacter.h"

namespace {

using combat_test::AITest;
using combat_test::ScriptAction;
using combat_test::ScriptCondition;
using Game::CampEnum;

// One transfer whose conditions have these groups and answers.
struct TransferRunCase {
    const char* name;
    // Entry i of groups and answers describes condition i, and checked and notified use the same
    // index, so the four lists must have equal length.
    std::vector<int> groups;
    std::vector<bool> answers;
    bool fires;
    std::vector<int> checked;  // per condition: how often Check was called
    std::vector<int> notified; // per condition: how often OnTransfer was called
};

class TransferRunTest : public AITest, public ::testing::WithParamInterface<TransferRunCase> {};

TEST_P(TransferRunTest, FiresOnTheFirstPassingRunAndNotifiesThatGroup) {
    const TransferRunCase& c = GetParam();
    auto machine = std::make_shared<Game::AIStateContainer>();
    auto from = State(*machine, "From");
    auto to = State(*machine, "To");
    machine->DefaultState = from.get();
    // Holds the same objects as list but with their scripted type, so that the counters can be
    // read after the transfer was evaluated.
    std::vector<std::shared_ptr<ScriptCondition>> conditions;
    std::vector<std::shared_ptr<Game::FSMCondition>> list;
    for (std::size_t i = 0; i < c.groups.size(); ++i) {
        conditions.push_back(std::make_shared<ScriptCondition>(c.answers[i], c.groups[i]));
        list.push_back(conditions.back());
    }
    Transfer(*from, *to, 0, list);
    Game::FSMAIControl* runner = Runner(*Fighter("Grunt", CampEnum::ENEMY_CAMP, {}), machine);
    runner->StartAI();

    // Called directly, with no time stepped, so the counters below show exactly one evaluation.
    EXPECT_EQ(runner->CheckTransfer(from.get()), c.fires);
    EXPECT_EQ(runner->NowState, c.fires ? to.get() : from.get());
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        EXPECT_EQ(conditions[i]->checks, c.checked[i]) << "condition " << i;
        EXPECT_EQ(conditions[i]->transfers, c.notified[i]) << "condition " << i;
    }
}

// A run is a stretch of neighbouring conditions with the same group; it passes when all its
// answers are true, and the first passing run fires. With groups 0,1,0 and answers
// false,false,true the third condition is a run of its own and passes, and then both conditions of
// group 0 are notified, even the first one, which answered false. A false answer skips the rest of
// its run, and a passing run leaves later runs unchecked. Group -1 at the head is neither checked
// nor notified and cannot fire alone.
INSTANTIATE_TEST_SUITE_P(
    Runs, TransferRunTest,
    ::testing::Values(
        TransferRunCase{"FirstRunPasses", {0, 0, 1}, {true, true, true}, true, {1, 1, 0}, {1, 1, 0}},
        TransferRunCase{"SecondRunPasses", {0, 0, 1}, {true, false, true}, true, {1, 1, 1}, {0, 0, 1}},
        TransferRunCase{"FailedRunStopsEarly", {0, 0, 1}, {false, true, false}, false, {1, 0, 1}, {0, 0, 0}},
        TransferRunCase{"SplitGroupNotifiedWhole", {0, 1, 0}, {false, false, true}, true, {1, 1, 1}, {1, 0, 1}},
        TransferRunCase{"HeadMarkerNeverChecked", {-1, 0}, {true, true}, true, {0, 1}, {0, 1}},
        TransferRunCase{"OnlyMarkerNeverFires", {-1}, {true}, false, {0}, {0}},
        TransferRunCase{"NoConditionsNeverFires", {}, {}, false, {}, {}}),
    [](const ::testing::TestParamInfo<TransferRunCase>& param) { return std::string(param.param.name); });

TEST_F(AITest, TransferToTheCurrentStateIsSkippedFromTheStateAndFromAnyState) {
    auto machine = std::make_shared<Game::AIStateContainer>();
    auto any = State(*machine, "Any");
    auto idle = State(*machine, "Idle");
    machine->AnyState = any.get();
    machine->DefaultState = idle.get();
    auto fromAny = std::make_shared<ScriptCondition>(true);
    auto fromSelf = std::make_shared<ScriptCondition>(true);
    // Both transfers lead to the state that is already current and both conditions would answer
    // true, so nothing but the skip can keep them from firing. The zero check count below shows
    // that the skip comes before any condition is asked.
    Transfer(*any, *idle, 5, {fromAny});
    Transfer(*idle, *idle, 5, {fromSelf});
    Game::FSMAIControl* runner = Runner(*Fighter("Grunt", CampEnum::ENEMY_CAMP, {}), machine);
    runner->StartAI();

    EXPECT_FALSE(runner->ProcessTransfer());
    EXPECT_EQ(fromAny->checks + fromSelf->checks, 0);
    EXPECT_EQ(runner->NowState, idle.get());
}

TEST_F(AITest, HigherPriorityFiresFirstAndEqualPrioritiesKeepTheirOrder) {
    auto machine = std::make_shared<Game::AIStateContainer>();
    auto idle = State(*machine, "Idle");
    auto low = State(*machine, "Low");
    auto first = State(*machine, "FirstOfEqual");
    auto second = State(*machine, "SecondOfEqual");
    machine->DefaultState = idle.get();
    // The lowest priority is added first, so taking the transfers in the order they were added
    // would end in Low and fail the test.
    Transfer(*idle, *low, 1, {std::make_shared<ScriptCondition>(true)});
    Transfer(*idle, *first, 7, {std::make_shared<ScriptCondition>(true)});
    Transfer(*idle, *second, 7, {std::make_shared<ScriptCondition>(true)});
    Game::FSMAIControl* runner = Runner(*Fighter("Grunt", CampEnum::ENEMY_CAMP, {}), machine);
    runner->StartAI();

    ASSERT_TRUE(runner->ProcessTransfer());
    EXPECT_EQ(runner->NowState, first.get());
    // Sorted once, in place, highest first.
    ASSERT_EQ(idle->Transfers.size(), 3u);
    // Both transfers of priority 7 stay in the order they were added, so the sort has to be
    // stable.
    EXPECT_EQ(idle->Transfers[0]->Target, first.get());
    EXPECT_EQ(idle->Transfers[1]->Target, second.get());
    EXPECT_EQ(idle->Transfers[2]->Target, low.get());
}

TEST_F(AITest, ActionsRunInALoopWithACheckAfterTheLast) {
    auto machine = std::make_shared<Game::AIStateContainer>();
    auto idle = State(*machine, "Idle");
    auto away = State(*machine, "Away");
    machine->DefaultState = idle.get();
    idle->Actions = {std::make_shared<ScriptAction>("A", log), std::make_shared<ScriptAction>("B", log)};
    // The condition gets the log too and writes "check" into it, which shows where the check falls
    // between the actions. It answers false, so the machine stays in Idle and the loop starts
    // over.
    Transfer(*idle, *away, 0, {std::make_shared<ScriptCondition>(false, 0, &log)});
    Runner(*Fighter("Grunt", CampEnum::ENEMY_CAMP, {}), machine)->StartAI();

    StepSeconds(3.0f);

    // Guards the copy below, which reads twelve entries from the front; entries after those depend
    // on the stepped time and are not compared.
    ASSERT_GE(log.size(), 12u);
    const std::vector<std::string> expected = {"A",     "A.end", "B",     "B.end", "check", "A",
                                               "A.end", "B",     "B.end", "check", "A",     "A.end"};
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 12), expected);
}

TEST_F(AITest, AStateChangeDropsTheWaitingTaskAndTellsTheActionFirst) {
    auto machine = std::make_shared<Game::AIStateContainer>();
    auto idle = State(*machine, "Idle", 0.2f);
    auto next = State(*machine, "Next");
    machine->DefaultState = idle.get();
    // This action far outlasts the test, so the check after the last action is not reached and the
    // change has to come from a check made while the action still waits.
    idle->Actions = {std::make_shared<ScriptAction>("Wait", log, 1000.0f)};
    next->Actions = {std::make_shared<ScriptAction>("X", log, 1000.0f)};
    auto go = std::make_shared<ScriptCondition>(false);
    Transfer(*idle, *next, 0, {go});
    Game::FSMAIControl* runner = Runner(*Fighter("Grunt", CampEnum::ENEMY_CAMP, {}), machine);
    runner->StartAI();
    StepSeconds(0.5f);
    ASSERT_EQ(log, std::vector<std::string>{"Wait"});

    go->result = true;
    StepSeconds(1.0f);

    // No "Wait.end" appears: a dropped action hears of the change instead of ending normally, and
    // it hears of it before the next state's action starts.
    EXPECT_EQ(log, (std::vector<std::string>{"Wait", "Wait.change", "X"}));
    EXPECT_EQ(runner->NowState, next.get());
}

TEST_F(AITest, AThrowingTaskIsLoggedAndEndsTheAction) {
    eng::log::Capture capture;
    auto machine = std::make_shared<Game::AIStateContainer>();
    auto idle = State(*machine, "Idle");
    machine->DefaultState = idle.get();
    // The last argument makes this action's task throw. After follows it to show that the loop
    // goes on with the next action.
    idle->Actions = {std::make_shared<ScriptAction>("Broken", log, 0, true),
                     std::make_shared<ScriptAction>("After", log, 1000.0f)};
    Runner(*Fighter("Grunt", CampEnum::ENEMY_CAMP, {}), machine)->StartAI();

    StepSeconds(0.3f);

    EXPECT_TRUE(capture.HasError("Broken broke"));
    // "Broken.end" is missing because the throw cut the task off before its normal end.
    EXPECT_EQ(log, (std::vector<std::string>{"Broken", "After"}));
}

TEST_F(AITest, ADisabledRunnerIsNotSteppedAndAPollFindingItDisabledEnds) {
    auto machine = std::make_shared<Game::AIStateContainer>();
    auto idle = State(*machine, "Idle", 0.1f);
    auto away = State(*machine, "Away");
    machine->DefaultState = idle.get();
    auto never = std::make_shared<ScriptCondition>(false);
    Transfer(*idle, *away, 0, {never});
    Game::FSMAIControl* runner = Runner(*Fighter("Grunt", CampEnum::ENEMY_CAMP, {}), machine);
    runner->StartAI();
    StepSeconds(0.5f);
    // Proves that polling was running, since otherwise the unchanged counts below would mean
    // nothing.
    ASSERT_GT(never->checks, 0);

    runner->SetEnabled(false);
    const int whileDisabled = never->checks;
    // Stepping passes over a disabled runner, so the polling task is merely paused here; that is
    // why the sweep below is called by hand.
    StepSeconds(0.3f);
    EXPECT_EQ(never->checks, whileDisabled);
    // A sweep that reaches the polling task while the runner is disabled ends it for good.
    runner->CoroutineManager.Update();
    runner->SetEnabled(true);
    StepSeconds(1.0f);
    EXPECT_EQ(never->checks, whileDisabled);

    // Enabling the runner did not bring the ended poll back; changing the action starts a new one,
    // even with no action given.
    runner->ChangeAction(nullptr);
    StepSeconds(0.5f);
    EXPECT_GT(never->checks, whileDisabled);
}

TEST_F(AITest, AHitOpensTheHitConditionsOnlyDuringItsCheck) {
    auto machine = std::make_shared<Game::AIStateContainer>();
    auto idle = State(*machine, "Idle", 0.1f);
    auto hurt = State(*machine, "Hurt");
    machine->DefaultState = idle.get();
    Transfer(*idle, *hurt, 0, {std::make_shared<Game::OnHitCondition>()});
    Game::CharacterControl* grunt = Fighter("Grunt", CampEnum::ENEMY_CAMP, {});
    Game::FSMAIControl* runner = Runner(*grunt, machine);
    runner->StartAI();
    StepSeconds(1.0f);
    EXPECT_EQ(runner->NowState, idle.get()) << "periodic checks never see a hit";

    // The hit counts just while OnHit makes its own check: it returns true because the transfer
    // fired, and the fighter's IsHit is false again afterwards.
    EXPECT_TRUE(runner->OnHit());
    EXPECT_EQ(runner->NowState, hurt.get());
    EXPECT_FALSE(grunt->IsHit);
}

TEST_F(AITest, NetworkedFighterSendsAHeartbeatAtMostOnceASecondOfGameTime) {
    auto machine = std::make_shared<Game::AIStateContainer>();
    // The returned pointer is dropped at the end of this statement, so DefaultState stays valid
    // through the machine's own hold on the state.
    machine->DefaultState = State(*machine, "Idle").get();
    Game::CharacterControl* grunt = Fighter("Grunt", CampEnum::ENEMY_CAMP, {});
    auto* net = grunt->gameObject().AddComponent<Game::GNetCharacter>();
    auto* link = grunt->gameObject().AddComponent<Game::GNetSkillCharacter>();
    // The runner reaches the link through the fighter's GNetCharacter and that one's
    // NetSkillCharacter, so both references are set before the AI starts.
    net->NetSkillCharacter.Reset(link);
    grunt->GNetCharacter.Reset(net);
    Runner(*grunt, machine)->StartAI();

    StepSeconds(2.5f);

    // One beat goes out at the start and one after each full second, at about 0, 1 and 2 s, which
    // makes three in 2.5 s.
    EXPECT_EQ(link->SentPackages.size(), 3u);
    for (const auto& [key, value] : link->SentPackages) {
        EXPECT_EQ(key, "HB");
        EXPECT_EQ(value, 1);
    }
}

TEST_F(AITest, GlobalFlagsListForDisplayAndAWaveFlagWithoutAWave) {
    // The flags are static and shared by all runners, so the test depends on starting with none
    // set.
    EXPECT_EQ(Game::FSMAIControl::GlobalFlagListString(), "[]");
    auto machine = std::make_shared<Game::AIStateContainer>();
    machine->DefaultState = State(*machine, "Idle").get();
    Game::FSMAIControl* runner = Runner(*Fighter("Grunt", CampEnum::ENEMY_CAMP, {}), machine);
    runner->StartAI();
    ScriptCondition plain(true);
    plain.SetGlobalFlag = "Opened";
    ScriptCondition perWave(true);
    perWave.SetGlobalFlag = "Rage";
    perWave.GlobalFlagWaveUse = true;

    plain.OnTransfer(*runner);
    // Setting the same flag twice leaves one entry in the list.
    plain.OnTransfer(*runner);
    perWave.OnTransfer(*runner);

    // A per-wave flag carries a wave prefix before the underscore; with no wave that prefix is
    // empty and "Rage" is stored as "_Rage".
    EXPECT_EQ(Game::FSMAIControl::GlobalFlagListString(), "[\"Opened\",\"_Rage\"]");
}

} // namespace
