#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/AccountModelView.h"
#include "challenges/ChallengesInstall.h"
#include "core/AccountProgress.h"
#include "core/AccountView.h"
#include "core/LoginDriver.h"
#include "core/PatchSteps.h"
#include "core/PlatformBridge.h"
#include "core/StartupLanguages.h"
#include "core/StartupRequests.h"
#include "core/StaticDataLoading.h"
#include "core/client/ContentWiring.h"
#include "core/model/GameControl.h"
#include "core/ui/ConnectionUI.h"
#include "engine/assets/Resources.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/storage/StoredSettings.h"
#include "lobby/ui/LobbyControl.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "presentation/LobbyCameraControl.h"
#include "stage/BattleRegistration.h"
#include "support/SourceDir.h"
#include "support/client/DemoTables.h"
#include "support/client/ScreenTest.h"

namespace lobby_test {

// The lobby scene as the lobby main screen leaves it: the built-in resources and demo tables, a ready client
// object, the main canvas (for the connecting overlay), the main camera and the lobby main screen, and stored
// settings of the test's own. The lobby singleton is made by the first LobbyControl::Instance().
class LobbySceneTest : public gc_test::ScreenTest {
protected:
    LobbySceneTest() {
        eng::Folders::SetResources((gc_test::SourceDir() / "resources").string());
        eng::Resources::ClearCache();
        Game::RegisterBattleComponents();
        Game::RegisterChallengesBattleComponents();
        // The client object's start-up runs to its end first, at the services' defaults, so that nothing of it
        // lands in a test.
        UseDefault<Game::PlatformBridge>();
        UseDefault<Game::StartupLanguages>();
        UseDefault<Game::LoginDriver>();
        UseDefault<Game::StaticDataLoading>();
        UseDefault<Game::PatchSteps>();
        UseDefault<Game::StartupRequests>();
        UseDefault<Game::AccountProgress>();
        Game::InstallContentServices(services);
        // The lobby reads the client object's account model through the account's view, as in the shipped client.
        services.Set<Game::AccountView>(std::make_shared<Game::AccountModelView>());
        client = Game::GameControl::Instance();
        EXPECT_TRUE(StepUntil([this] { return client->GameReady; }, 600));
        gc_test::LoadDemoTables();
        client->SetCurrentGameState(Game::GameControl::GameState::LobbyState);
        cameraObject = eng::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        mainCamera = cameraObject->AddComponent<eng::Camera>();
        // The main screen is there for the singleton to exist; its own entry and timed work stay off.
        eng::GameObject* home = eng::GameObject::Create("LobbyMain");
        home->SetActive(false);
        home->AddComponent<Game::LobbyMainUIControl>()->SetEnabled(false);
        home->SetActive(true);
    }
    template <class S> void UseDefault() { services.Set<S>(std::make_shared<typename S::Default>()); }
    ~LobbySceneTest() override {
        engine.reset();
        eng::Resources::ClearMemoryAssets();
        eng::Resources::ClearCache();
        eng::Folders::SetResources("");
        gc_test::LoadDemoTables();
    }

    Game::LobbyControl& Lobby() {
        Game::LobbyControl* lobby = Game::LobbyControl::Instance();
        EXPECT_NE(lobby, nullptr);
        return *lobby;
    }
    Game::LobbyCameraControl& Camera() { return *Lobby().LobbyCameraControl(); }
    // The overlay flags held now (none without an overlay).
    static std::vector<std::string> Flags() {
        Game::ConnectionUI* overlay = Game::ConnectionUI::Live();
        return overlay ? overlay->FlagList : std::vector<std::string>{};
    }
    // Steps frames until the condition holds, at most two seconds of frames.
    bool Within(const std::function<bool()>& condition) { return StepUntil(condition, 120); }

    eng::StoredSettings::Scope stored;
    Game::GameControl* client = nullptr;
    eng::GameObject* cameraObject = nullptr;
    eng::Camera* mainCamera = nullptr;
};

} // namespace lobby_test
