#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AIFixture.h"
#include "combat/CharacterStatusControl.h"
#include "combat/FSMStateActions.h"
#include "combat/StatusStaticData.h"
#include "engine/base/Log.h"
#include "presentation/GameCameraControl.h"

namespace {

using combat_test::AITest;
using combat_test::ScriptAction;
using Game::CampEnum;

// A monster at the origin with a runner whose machine runs one action and then a long idle action ("After");
// the stage has a battle camera.
class StateActionTest : public AITest {
protected:
    StateActionTest() {
        machine = std::make_shared<Game::AIStateContainer>();
        machine->AutoTarget = false;
        machine->DefaultState = State(*machine, "Idle").get();
        grunt = Fighter("Grunt", CampEnum::ENEMY_CAMP, {}, true);
        runner = Runner(*grunt, machine);
        runner->StartAI();
        camera = eng::GameObject::Create("Camera")->AddComponent<Game::GameCameraControl>();
        stage->GameCameraControl.Reset(camera);
        Step();
    }

    // Runs the action and steps until the idle action starts (false after 2 s).
    bool RunToEnd(std::shared_ptr<Game::FSMAction> action) {
        auto state = State(*machine, "Act");
        state->Actions = {std::move(action), std::make_shared<ScriptAction>("After", log, 1000.0f)};
        runner->ChangeState(state.get());
        log.clear();
        return StepUntil([&] { return std::find(log.begin(), log.end(), "After") != log.end(); }, 120);
    }

    std::shared_ptr<Game::AIStateContainer> machine;
    Game::CharacterControl* grunt = nullptr;
    Game::FSMAIControl* runner = nullptr;
    Game::GameCameraControl* camera = nullptr;
};

TEST_F(StateActionTest, HidingTheFollowedFighterClearsTheCameraFocusAndShowingDoesNotRestoreIt) {
    camera->SetFocusTarget(grunt);
    auto hide = std::make_shared<Game::VisibleFSMAction>();
    ASSERT_TRUE(RunToEnd(hide));
    EXPECT_FALSE(grunt->Visible());
    EXPECT_EQ(camera->FocusTarget(), nullptr);

    auto show = std::make_shared<Game::VisibleFSMAction>();
    show->IsShow = true;
    ASSERT_TRUE(RunToEnd(show));
    EXPECT_TRUE(grunt->Visible());
    EXPECT_EQ(camera->FocusTarget(), nullptr);

    Game::CharacterControl* hero = Fighter("Hero", CampEnum::PLAYER_CAMP, {0, 0, 3});
    camera->SetFocusTarget(hero);
    ASSERT_TRUE(RunToEnd(hide));
    EXPECT_EQ(camera->FocusTarget(), hero) << "another fighter's focus stays";
}

TEST_F(StateActionTest, ClearingAFlagRemovesOneExactEntry) {
    Game::FSMAIControl::AddGlobalFlag("Wave1_Rage");
    Game::FSMAIControl::AddGlobalFlag("Rage");
    Game::FSMAIControl::AddGlobalFlag("Rage");
    auto clear = std::make_shared<Game::ClearGlobalFlagAction>();
    clear->GlobalFlagName = "Rage";
    ASSERT_TRUE(RunToEnd(clear));
    EXPECT_EQ(Game::FSMAIControl::GlobalFlagList, std::vector<std::string>{"Wave1_Rage"});
    ASSERT_TRUE(RunToEnd(clear)) << "a missing flag changes nothing";
    EXPECT_EQ(Game::FSMAIControl::GlobalFlagList, std::vector<std::string>{"Wave1_Rage"});
}

TEST_F(StateActionTest, DeathKillsTheLivingFighterOutright) {
    auto die = std::make_shared<Game::DeadAction>();
    RunToEnd(die); // the death routine stops the dead fighter's machine
    EXPECT_TRUE(grunt->IsDead());
    EXPECT_EQ(grunt->CharacterData->NowHP(), 0);
}

TEST_F(StateActionTest, TheStatusActionNeedsARowAndATarget) {
    Game::StatusStaticData::InitStaticData("ID\nSLOW\n", true);
    auto missing = std::make_shared<Game::AddBuffFSMAction>();
    missing->StatusID = "NOPE";
    eng::log::Capture errors;
    ASSERT_TRUE(RunToEnd(missing));
    EXPECT_TRUE(errors.HasError("Buff not found! ID: NOPE"));

    auto removal = std::make_shared<Game::AddBuffFSMAction>();
    removal->StatusID = "SLOW";
    removal->IsRemove = true;
    Game::CharacterControl* hero = Fighter("Hero", CampEnum::PLAYER_CAMP, {0, 0, 3});
    runner->SetTarget(hero);
    ASSERT_TRUE(RunToEnd(removal)) << "removing a status the target lacks just ends";
    EXPECT_TRUE(hero->CharacterData->StatusMap.empty());

    auto add = std::make_shared<Game::AddBuffFSMAction>();
    add->StatusID = "SLOW";
    ASSERT_TRUE(RunToEnd(add));
    EXPECT_EQ(hero->CharacterData->StatusMap.size(), 1u) << "the status goes to the target";
    EXPECT_TRUE(grunt->CharacterData->StatusMap.empty());
    Game::StatusStaticData::InitStaticData("ID\n", true);
}

} // namespace
