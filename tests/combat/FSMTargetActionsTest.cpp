/*
 * Checks how a fighter driven by an action state machine finds, keeps and flees from a target, and
 * which fighters the AIUtility lookups return. The fixture starts an idle monster at the origin,
 * and tests place other fighters around it. Rules and lookups are called directly and judged by
 * their result. Actions run inside a state: the test fills its action list, enters it, steps the
 * clock and reads the target, FloatVars or the log, where "After" appears once the action before
 * it has ended.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AIFixture.h"
#include "combat/AIUtility.h"
#include "engine/physics/BoxCollider.h"
#include "presentation/GameCameraControl.h"

namespace {

using combat_test::AITest;
using combat_test::ScriptAction;
using Game::CampEnum;
using Game::EFindCondition;
using Game::FindTargetFSMAction;

// A monster at the origin facing +z with a runner whose machine has one idle state (no automatic targets unless a
// test turns them on).
class TargetSearchTest : public AITest {
protected:
    TargetSearchTest() {
        machine = std::make_shared<Game::AIStateContainer>();
        // With this on, Target() may choose an enemy by itself, which would blur what a search or
        // SetTarget did.
        machine->AutoTarget = false;
        idle = State(*machine, "Idle");
        machine->DefaultState = idle.get();
        grunt = Fighter("Grunt", CampEnum::ENEMY_CAMP, {}, true);
        runner = Runner(*grunt, machine);
        runner->StartAI();
    }

    static FindTargetFSMAction Rule(EFindCondition rule, float maxDistance = 100) {
        FindTargetFSMAction search;
        search.FindCondition = rule;
        search.MaxDistance = maxDistance;
        return search;
    }

    std::shared_ptr<Game::AIStateContainer> machine;
    std::shared_ptr<Game::AIState> idle;
    Game::CharacterControl* grunt = nullptr;
    Game::FSMAIControl* runner = nullptr;
};

// The hero starts straight ahead, inside the angle of 30. At {5, 0, 0} it is 90 degrees to the
// side: 30 rejects it, 180 accepts it, and then a MaxDistance of 2 rejects it for being 5 away.
TEST_F(TargetSearchTest, PlayerRuleTakesTheMainPlayerWhateverItsStateWhenDistanceAndAnglePass) {
    Game::CharacterControl* hero = Fighter("Hero", CampEnum::PLAYER_CAMP, {0, 0, 5});
    stage->MainPlayerControl.Reset(hero);
    hero->CharacterData->DirectSetHP(0);
    hero->IsHidden = true;
    FindTargetFSMAction search = Rule(EFindCondition::Player);
    search.Angle = 30;

    EXPECT_EQ(FindTargetFSMAction::FindPlayer(*runner, search, true), hero);
    hero->transform().SetPosition({5, 0, 0});
    EXPECT_EQ(FindTargetFSMAction::FindPlayer(*runner, search, true), nullptr) << "outside the angle";
    search.Angle = 180;
    EXPECT_EQ(FindTargetFSMAction::FindPlayer(*runner, search, true), hero);
    search.MaxDistance = 2;
    EXPECT_EQ(FindTargetFSMAction::FindPlayer(*runner, search, true), nullptr) << "outside the distance";

    // Self yields the runner's own fighter even though that fighter is a monster and NoMonster is
    // set.
    search.FindCondition = EFindCondition::Self;
    search.NoMonster = true;
    EXPECT_EQ(FindTargetFSMAction::FindPlayer(*runner, search, true), grunt);
}

// Both players stand 3 units away with the same health rate, so only map order separates them.
// Friend is nearer at 1 unit but shares the grunt's camp and is passed over until IsSameCamp is
// set.
TEST_F(TargetSearchTest, TiesGoToTheFirstInTheFighterMap) {
    Game::CharacterControl* first = Fighter("First", CampEnum::PLAYER_CAMP, {3, 0, 0});
    Game::CharacterControl* second = Fighter("Second", CampEnum::PLAYER_CAMP, {-3, 0, 0});
    Fighter("Friend", CampEnum::ENEMY_CAMP, {1, 0, 0});

    EXPECT_EQ(FindTargetFSMAction::FindPlayer(*runner, Rule(EFindCondition::Nearest), true), first);
    EXPECT_EQ(FindTargetFSMAction::FindPlayer(*runner, Rule(EFindCondition::LeastHPRate), true), first);
    second->CharacterData->DirectSetHP(10);
    EXPECT_EQ(FindTargetFSMAction::FindPlayer(*runner, Rule(EFindCondition::LeastHPRate), true), second);

    FindTargetFSMAction own = Rule(EFindCondition::Nearest);
    // The grunt is in this camp too, at distance 0, yet Friend is returned: the searcher does not
    // count as its own target.
    own.IsSameCamp = true;
    EXPECT_EQ(FindTargetFSMAction::FindPlayer(*runner, own, true)->gameObject().name(), "Friend");
}

// Both fighters, at 60 and 40 units, lie beyond the MaxDistance of 10. The action then settles for
// the nearer one instead of retrying, so "After" is logged within half a second.
TEST_F(TargetSearchTest, TheFindActionTakesTheBestAtAnyDistanceWhenAllFailTheRange) {
    Fighter("Far", CampEnum::PLAYER_CAMP, {0, 0, 60});
    Game::CharacterControl* nearer = Fighter("Nearer", CampEnum::PLAYER_CAMP, {0, 0, 40});
    auto find = std::make_shared<FindTargetFSMAction>();
    find->MaxDistance = 10;
    auto search = State(*machine, "Search");
    search->Actions = {find, std::make_shared<ScriptAction>("After", log, 1000.0f)};
    runner->ChangeState(search.get());

    StepSeconds(0.5f);

    EXPECT_EQ(runner->Target_NoAuto(), nearer);
    EXPECT_EQ(log, std::vector<std::string>{"After"}) << "the search ended on its first attempt";
}

// Beast is closer than Hero, 2 units against 9, but is created as a monster and so is passed over.
// When Hero dies too, Target() returns null although Beast still lives.
TEST_F(TargetSearchTest, AutomaticTargetReplacesADeadOneByTheNearestLivingNonMonsterEnemy) {
    machine->AutoTarget = true;
    Game::CharacterControl* fallen = Fighter("Fallen", CampEnum::PLAYER_CAMP, {1, 0, 0});
    Fighter("Beast", CampEnum::PLAYER_CAMP, {2, 0, 0}, true);
    Game::CharacterControl* hero = Fighter("Hero", CampEnum::PLAYER_CAMP, {0, 0, 9});
    runner->SetTarget(fallen);
    fallen->CharacterData->DirectSetHP(0);

    EXPECT_EQ(runner->Target(), hero);
    hero->CharacterData->DirectSetHP(0);
    EXPECT_EQ(runner->Target(), nullptr);
}

// The grunt is alone. Each retry adds only its frame's 0.05 s to the count, so 0.2 is reached
// after four retries of about 0.3 s, roughly 1.2 s of stage time: later than the check at 0.6 s
// and well before the one at 3.0 s.
TEST_F(TargetSearchTest, AFindActionWithoutAnyoneGivesUpAfterItsFrameCountedTimeout) {
    auto find = std::make_shared<FindTargetFSMAction>();
    find->Timeout = 0.2f; // four retries of 0.05 s frames, about 0.3 s each
    auto search = State(*machine, "Search");
    search->Actions = {find, std::make_shared<ScriptAction>("After", log, 1000.0f)};
    runner->ChangeState(search.get());

    StepSeconds(0.6f);
    EXPECT_TRUE(log.empty()) << "Timeout counts frame durations per retry, not seconds";
    StepSeconds(2.4f);
    EXPECT_EQ(log, std::vector<std::string>{"After"});
    EXPECT_EQ(runner->Target_NoAuto(), nullptr);
}

// At 15 units the hero is inside the default band, so the first check ends the action. The clock
// stays at one CheckPeriod, 0.2, although 0.6 s has room for three checks.
TEST_F(TargetSearchTest, KeepDistanceInsideTheBandEndsAtTheFirstCheckWithoutContinuing) {
    Game::CharacterControl* hero = Fighter("Hero", CampEnum::PLAYER_CAMP, {0, 0, 15});
    runner->SetTarget(hero);
    auto keep = std::make_shared<Game::KeepDistanceFSMAction>();
    keep->IsContinueToTimeout = false;
    keep->CheckPeriod = 0.2f;
    auto hold = State(*machine, "Hold");
    hold->Actions = {keep, std::make_shared<ScriptAction>("After", log, 1000.0f)};
    runner->ChangeState(hold.get());

    StepSeconds(0.6f);

    EXPECT_EQ(log, std::vector<std::string>{"After"});
    EXPECT_FLOAT_EQ(runner->FloatVars[keep->TimeKey], 0.2f);
}

// The first action runs long enough to leave the shared clock above 0.5. The second has to reset
// that value when it starts, or it would inherit time already spent and end early.
TEST_F(TargetSearchTest, KeepDistanceActionsWithOneTimeKeyShareOneClock) {
    Game::CharacterControl* hero = Fighter("Hero", CampEnum::PLAYER_CAMP, {0, 0, 40});
    runner->SetTarget(hero);
    auto first = std::make_shared<Game::KeepDistanceFSMAction>();
    first->Timeout = 1.5f;
    first->CheckPeriod = 0.1f;
    first->TimeKey = "Shared";
    auto second = std::make_shared<Game::KeepDistanceFSMAction>(*first);
    auto hold = State(*machine, "Hold");
    hold->Actions = {first, second};
    runner->ChangeState(hold.get());

    ASSERT_TRUE(StepUntil([&] { return runner->NowAction == second.get(); }, 400));
    EXPECT_GT(runner->FloatVars["Shared"], 0.5f);
    // Four frames of 1/60 s are about 0.067 s, less than one CheckPeriod, so a restarted clock can
    // show at most one period of 0.1.
    Step(4, 1.0f / 60.0f);
    const float atSecondStart = runner->FloatVars["Shared"];
    EXPECT_LE(atSecondStart, 0.1f + 1e-4f) << "the second action starts the shared clock again";
    EXPECT_EQ(runner->FloatVars.count(Game::KeepDistanceFSMAction().TimeKey), 0u);
    StepSeconds(0.3f);
    EXPECT_GT(runner->FloatVars["Shared"], atSecondStart);
}

} // namespace

namespace {

// A box collider, half a unit deep and tall enough for a falling fighter, at the position, on the layer, under the
// parent (or at the root).
eng::GameObject* ProbeBox(const std::string& name, eng::Vector3 position, int layer,
                          eng::GameObject* parent = nullptr) {
    eng::GameObject* object = eng::GameObject::Create(name, parent);
    object->transform().SetPosition(position);
    object->SetLayer(layer);
    object->AddComponent<eng::BoxCollider>()->SetSize({0.5f, 40.0f, 0.5f});
    return object;
}

TEST_F(TargetSearchTest, TheObstacleProbeIgnoresTheRunnersOwnPartsAndMissiles) {
    // Shield is on layer 0 like Wall below, so being a child of the grunt is what excludes it.
    // Missile has no parent and is told apart by layer 12.
    ProbeBox("Shield", {0, 0.5f, 0.8f}, 0, &grunt->gameObject());
    ProbeBox("Missile", {0, 0.5f, 1.2f}, 12);
    Step(1);
    EXPECT_FALSE(Game::TrackTargetFSMAction::IsHitSomeThinge(*runner, eng::Vector3::forward));

    ProbeBox("Wall", {0, 0.5f, 1.7f}, 0);
    Step(1);
    EXPECT_TRUE(Game::TrackTargetFSMAction::IsHitSomeThinge(*runner, eng::Vector3::forward));
    EXPECT_FALSE(Game::TrackTargetFSMAction::IsHitSomeThinge(*runner, eng::Vector3::back));
    // Wall's near face is at 1.7 minus half its depth, 1.45, so the same wall is out of reach with
    // an attack length of 1.
    grunt->AIAttackLenght = 1;
    EXPECT_FALSE(Game::TrackTargetFSMAction::IsHitSomeThinge(*runner, eng::Vector3::forward));
}

// The two waits add up to 3.8 s, which covers a turn of at most 2 s plus five periods of 0.25 s,
// 3.25 s in all. The fleeing fighter starts only 1 unit from its target.
TEST_F(TargetSearchTest, RunningAwayNeverEndsByDistanceOnlyByTimeout) {
    Game::CharacterControl* hero = Fighter("Hero", CampEnum::PLAYER_CAMP, {0, 0, 1});
    runner->SetTarget(hero);
    auto flee = std::make_shared<Game::TrackTargetFSMAction>();
    flee->IsRunaway = true;
    flee->Timeout = 1;
    flee->Period = 0.25f;
    auto away = State(*machine, "Away");
    away->Actions = {flee, std::make_shared<ScriptAction>("After", log, 1000.0f)};
    runner->ChangeState(away.get());

    StepSeconds(0.8f);
    EXPECT_TRUE(log.empty()) << "a fleeing fighter within the arrival distance keeps running";
    EXPECT_GT(eng::Vector3::Distance(grunt->transform().position(), hero->transform().position()), 1.5f);
    // The first step turns around first (at most 2 s), then five steps of 0.25 s pass the time-out.
    StepSeconds(3.0f);
    EXPECT_EQ(log, std::vector<std::string>{"After"});
}

} // namespace

namespace {

// The search is started twice, since StartAI enters DefaultState again. Between the runs only
// MainPlayerControl changes, so the focus depends on whether the searching fighter is the stage's
// main player.
TEST_F(TargetSearchTest, AMainPlayerFindingATargetFocusesTheBattleCamera) {
    auto* camera = eng::GameObject::Create("Camera")->AddComponent<Game::GameCameraControl>();
    stage->GameCameraControl.Reset(camera);
    Game::CharacterControl* hero = Fighter("Hero", CampEnum::PLAYER_CAMP, {0, 0, 5});
    auto heroMachine = std::make_shared<Game::AIStateContainer>();
    auto search = State(*heroMachine, "Search");
    search->Actions = {std::make_shared<FindTargetFSMAction>(), std::make_shared<ScriptAction>("After", log, 1000.0f)};
    heroMachine->DefaultState = search.get();
    Game::FSMAIControl* heroRunner = Runner(*hero, heroMachine);

    heroRunner->StartAI();
    StepSeconds(0.3f);
    EXPECT_EQ(camera->FocusTarget(), nullptr) << "only the main player moves the camera";

    stage->MainPlayerControl.Reset(hero);
    heroRunner->StartAI();
    StepSeconds(0.3f);
    EXPECT_EQ(heroRunner->Target_NoAuto(), grunt);
    EXPECT_EQ(camera->FocusTarget(), grunt);
}

TEST_F(TargetSearchTest, ClosestTargetAndLookupByNameSkipWhatTheyMust) {
    Game::CharacterControl* hidden = Fighter("Hero_Hidden", CampEnum::PLAYER_CAMP, {0, 0, 1});
    hidden->IsHidden = true;
    Game::CharacterControl* fallen = Fighter("Hero_Fallen", CampEnum::PLAYER_CAMP, {0, 0, 2});
    fallen->CharacterData->DirectSetHP(0);
    Fighter("Far", CampEnum::PLAYER_CAMP, {0, 0, 4000});
    EXPECT_EQ(Game::AIUtility::GetClosestTarget(*grunt), nullptr) << "hidden, dead and too far fighters are skipped";
    Game::CharacterControl* near = Fighter("Hero_Near", CampEnum::PLAYER_CAMP, {0, 0, 3});
    EXPECT_EQ(Game::AIUtility::GetClosestTarget(*grunt), near);

    // An exact lookup still finds a dead fighter; setting the second argument rules the dead out.
    // The third accepts a partial name: "Hero" matches nobody exactly but then fits three
    // fighters, and the first is returned even though it is hidden.
    EXPECT_EQ(Game::AIUtility::GetCharacterByName("Hero_Fallen", false, false), fallen);
    EXPECT_EQ(Game::AIUtility::GetCharacterByName("Hero_Fallen", true, false), nullptr);
    EXPECT_EQ(Game::AIUtility::GetCharacterByName("Hero", false, false), nullptr);
    EXPECT_EQ(Game::AIUtility::GetCharacterByName("Hero", false, true), hidden) << "the first in map order";
}

} // namespace
