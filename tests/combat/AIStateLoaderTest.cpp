/*
 * Loads one AI machine document from memory and checks what the loader keeps, what it drops with
 * an error, and that the result still runs. The fixture registers the document before a test body
 * starts and removes it afterwards, so each test can load it by path. Tests reach the machine
 * either straight through DataAsset or through the path held by a fighter's FSMAIControl. Log
 * captures are opened before the loading step, because the errors are raised while the asset is
 * read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AIFixture.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace {

using combat_test::AITest;
using Game::CampEnum;

// A machine with an unknown action type, an unknown field, a transfer to a state that does not exist and
// conditions read by type.
constexpr const char* kLoaderDocument = R"({
  "Name": "Patrol", "AutoTarget": false, "DefaultState": "Look", "AnyState": "Any", "Colour": "red",
  "AIStates": [
    {"Name": "Any"},
    {"Name": "Look", "PollingTime": 0.25, "Rect": [10, 20, 100, 40],
     "Actions": [{"$type": "DanceFSMAction"}, {"$type": "FindTargetFSMAction", "FindCondition": "Self", "Wobble": 1}],
     "Transfers": [
       {"Name": "Lost", "Priority": 3, "Target": "Nowhere", "Conditions": [{"$type": "ActionOverCondition"}]},
       {"Name": "Found", "Priority": 1, "Target": "Done",
        "Conditions": [{"$type": "IsTargetAnyoneCondition"},
                       {"$type": "RandomFSMCondition", "Group": 1, "RandomRate": 0.25, "CheckShareRandom": false}]}]},
    {"Name": "Done"}
  ]})";

class AILoaderTest : public AITest {
protected:
    // The document lives in memory under a path, so loading by path finds it without a file on
    // disk. The destructor takes the same path out again, which keeps it from leaking into other
    // tests.
    AILoaderTest() { eng::Resources::AddDocument("AI/LoaderTest", kLoaderDocument); }
    ~AILoaderTest() override { eng::Resources::RemoveMemoryAsset("AI/LoaderTest"); }
};

TEST_F(AILoaderTest, UnknownTypesFieldsAndNamesAreLoggedAndTheMachineRuns) {
    eng::log::Capture capture;
    const auto machine = eng::DataAsset<Game::AIStateContainer>::Load("AI/LoaderTest");
    ASSERT_NE(machine, nullptr);

    EXPECT_TRUE(capture.HasError("DanceFSMAction"));
    EXPECT_TRUE(capture.HasError("Colour"));
    EXPECT_TRUE(capture.HasError("Wobble"));
    // The transfer "Lost" is the one that names this state. Its error goes with the transfer being
    // dropped, as the transfer count below shows.
    EXPECT_TRUE(capture.HasError("Nowhere"));
    EXPECT_FALSE(machine->AutoTarget);
    ASSERT_EQ(machine->AIStates.size(), 3u);
    Game::AIState* look = machine->FindState("Look");
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(machine->DefaultState, look);
    EXPECT_EQ(machine->AnyState, machine->FindState("Any"));
    EXPECT_FLOAT_EQ(look->PollingTime, 0.25f);
    EXPECT_FLOAT_EQ(look->Rect.x, 10);
    // Look lists two actions, but the unknown DanceFSMAction yields no object, so the find action
    // moves up to index 0. Its unknown field "Wobble" costs an error, not the action.
    ASSERT_EQ(look->Actions.size(), 1u);
    auto* find = dynamic_cast<Game::FindTargetFSMAction*>(look->Actions[0].get());
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->FindCondition, Game::EFindCondition::Self);
    EXPECT_FLOAT_EQ(find->MaxDistance, 100) << "fields left out keep a new asset's defaults";
    ASSERT_EQ(look->Transfers.size(), 1u);
    // With "Lost" gone, index 0 is "Found", the transfer with Priority 1.
    const Game::AIStateTransfer& found = *look->Transfers[0];
    EXPECT_EQ(found.Source, look);
    EXPECT_EQ(found.Target, machine->FindState("Done"));
    ASSERT_EQ(found.Conditions.size(), 2u);
    auto* random = dynamic_cast<Game::RandomFSMCondition*>(found.Conditions[1].get());
    ASSERT_NE(random, nullptr);
    EXPECT_EQ(random->Group, 1);
    EXPECT_FALSE(random->CheckShareRandom);
    // Each string is the state's name and its index in AIStates, in document order.
    EXPECT_EQ(machine->GetAllStateStrings(), (std::vector<std::string>{"Any-0", "Look-1", "Done-2"}));

    // The find action targets the fighter itself, so the machine moves on.
    Game::CharacterControl* grunt = Fighter("Grunt", CampEnum::ENEMY_CAMP, {});
    auto* runner = grunt->gameObject().AddComponent<Game::FSMAIControl>();
    runner->AIContainer.Set("AI/LoaderTest");
    runner->StartAI();
    // Half a second is twice Look's PollingTime of 0.25, which leaves the runner time to act and
    // then transfer.
    StepSeconds(0.5f);
    EXPECT_EQ(runner->Target_NoAuto(), grunt);
    EXPECT_EQ(runner->NowState, machine->FindState("Done"));
}

TEST_F(AILoaderTest, OneSharedInstancePerPathAndTemplatesNameItByPath) {
    const auto first = eng::DataAsset<Game::AIStateContainer>::Load("AI/LoaderTest");
    const auto again = eng::DataAsset<Game::AIStateContainer>::Load("AI/LoaderTest");
    EXPECT_EQ(first, again);

    // In a template the field is a plain string. It has to arrive in the component as the asset's
    // path, and the path has to resolve to the shared machine.
    eng::Resources::AddDocument("Monster/AILoaderTestMonster",
                                R"({"name": "Walker", "components": [
                                     {"type": "FSMAIControl", "fields": {"AIContainer": "AI/LoaderTest"}}]})");
    const auto monster = eng::Resources::LoadTemplate("Monster/AILoaderTestMonster");
    ASSERT_NE(monster, nullptr);
    eng::GameObject* object = eng::Instantiate(*monster);
    auto* runner = object->GetComponent<Game::FSMAIControl>();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->AIContainer.Path(), "AI/LoaderTest");
    EXPECT_EQ(runner->AIContainer.Shared(), eng::DataAsset<Game::AIStateContainer>::Load("AI/LoaderTest"));
    // The fixture's destructor removes just the AI document, so the template registered here is
    // removed here.
    eng::Resources::RemoveMemoryAsset("Monster/AILoaderTestMonster");
}

TEST_F(AILoaderTest, AMissingMachineLeavesTheRunnerIdle) {
    eng::log::Capture capture;
    Game::CharacterControl* grunt = Fighter("Grunt", CampEnum::ENEMY_CAMP, {});
    auto* runner = grunt->gameObject().AddComponent<Game::FSMAIControl>();
    runner->AIContainer.Set("AI/NoSuchMachine");
    runner->StartAI();
    StepSeconds(0.3f);

    EXPECT_TRUE(capture.HasError("AI/NoSuchMachine"));
    // A path that fails to load leaves no current state, and stepping the runner with none must do
    // nothing. The fighter still refers to its runner.
    EXPECT_EQ(runner->NowState, nullptr);
    EXPECT_EQ(grunt->FSMAIControl.Get(), runner);
}

} // namespace
