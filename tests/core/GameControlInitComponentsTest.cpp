/*
 * Checks that making the client object puts one stage, store and teaching component on it, and
 * that its accessors hand out those same components. Each test lets GameControl::Instance() make
 * the object; one installs the stage hook beforehand, another changes the scene afterwards.
 */
#include <gtest/gtest.h>

#include "core/StartupFixture.h"
#include "engine/core/GameObject.h"
#include "progression/StageControl.h"
#include "quests/TeachingControl.h"
#include "shops/StoreControl.h"

namespace {

using core_test::StartupTest;
using Game::GameControl;

using GameControlInitComponentsTest = StartupTest;

TEST_F(GameControlInitComponentsTest, InstancePutsOneOfEachServiceComponentOnTheClientObjectAndHoldsIt) {
    GameControl* control = GameControl::Instance();
    ASSERT_NE(control, nullptr);
    eng::GameObject& clientObject = control->gameObject();

    // These stop the test because GetComponent below returns a single component and would not
    // reveal a second one.
    ASSERT_EQ(clientObject.GetComponents<Game::StageControl>().size(), 1u);
    ASSERT_EQ(clientObject.GetComponents<Game::StoreControl>().size(), 1u);
    ASSERT_EQ(clientObject.GetComponents<Game::TeachingControl>().size(), 1u);
    EXPECT_EQ(control->StageControl(), clientObject.GetComponent<Game::StageControl>());
    EXPECT_EQ(control->StoreControl(), clientObject.GetComponent<Game::StoreControl>());
    EXPECT_EQ(control->TeachingControl(), clientObject.GetComponent<Game::TeachingControl>());
    EXPECT_EQ(Game::StageControl::Instance(), control->StageControl());
    EXPECT_FALSE(control->TeachingControl()->IsInTeaching());
}

TEST_F(GameControlInitComponentsTest, TheSceneChangeHookDoesNotAddASecondSceneChangeDriver) {
    // The login screen installs the scene-change driver's hook before the client object is made.
    Game::StageControl::Install(Game::ClientServices::Current());
    GameControl* control = GameControl::Instance();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->gameObject().GetComponents<Game::StageControl>().size(), 1u);
    EXPECT_EQ(control->StageControl(), control->gameObject().GetComponent<Game::StageControl>());
}

TEST_F(GameControlInitComponentsTest, TheComponentsStayOnTheClientObjectAcrossASceneChange) {
    // The new scene adds nothing and just reports success, so components found after the load came
    // across with the client object.
    engine->RegisterScene("Other", [](const std::string&) { return true; });
    GameControl* control = GameControl::Instance();
    Game::StoreControl* store = control->StoreControl();
    engine->LoadScene("Other");
    Step();
    Step();
    // Existing() is used because Instance() could make a new client object and so hide the loss of
    // the old one.
    ASSERT_EQ(GameControl::Existing(), control);
    EXPECT_EQ(control->StoreControl(), store);
    EXPECT_NE(control->StageControl(), nullptr);
    EXPECT_NE(control->TeachingControl(), nullptr);
}

} // namespace
