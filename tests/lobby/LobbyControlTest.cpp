/*
 * Checks when LobbyControl::Instance gives an object. It needs a main camera to live on and a
 * living lobby main screen, and it answers null when either is gone. The second test checks that a
 * replaced singleton starts with fresh state.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "lobby/LobbySceneTest.h"

namespace {

using LobbySingletonTest = lobby_test::LobbySceneTest;

TEST_F(LobbySingletonTest, TheSingletonLivesOnTheMainCameraOnlyWhileTheLobbyMainScreenAndACameraExist) {
    Game::LobbyControl* lobby = Game::LobbyControl::Instance();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(&lobby->gameObject(), cameraObject);
    EXPECT_EQ(Game::LobbyControl::Instance(), lobby) << "held, not added again";
    Game::LobbyCharacterControl* viewer = lobby->LobbyCharacterControl();
    EXPECT_EQ(viewer, cameraObject->GetComponent<Game::LobbyCharacterControl>()) << "added on first use";
    EXPECT_EQ(lobby->TargetCharacterControl(), nullptr);

    eng::Destroy(cameraObject);
    // Destroyed objects are gone after a frame, so the step has to come before the next Instance
    // call.
    Step();
    EXPECT_EQ(Game::LobbyControl::Instance(), nullptr) << "no main camera";

    eng::GameObject* camera = eng::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<eng::Camera>();
    // A new main camera is already in place, so the null below can come from the missing main
    // screen alone.
    eng::Destroy(Game::LobbyMainUIControl::Live());
    Step();
    EXPECT_EQ(Game::LobbyControl::Instance(), nullptr) << "outside the lobby";
    EXPECT_EQ(camera->GetComponent<Game::LobbyControl>(), nullptr);
}

TEST_F(LobbySingletonTest, ANewSingletonStartsWithoutTheChimeReceiverOfTheOldOne) {
    // The receiver does nothing; it is there to be seen missing on the next singleton.
    Lobby().OnPlayPetChronopher = [](auto, float) {};
    eng::Destroy(&Lobby());
    Step();
    ASSERT_NE(Game::LobbyControl::Instance(), nullptr);
    EXPECT_FALSE(Lobby().OnPlayPetChronopher);
}

} // namespace
