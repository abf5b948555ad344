#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "account/AccountInstall.h"
#include "account/AccountLoginServices.h"
#include "account/ui/ContractUIControl.h"
#include "account/ui/LoginUIControl.h"
#include "account/ui/ServerSelectPanel.h"
#include "content/LocalizationText.h"
#include "core/StartupFixture.h"
#include "core/client/GameControlLogin.h"
#include "core/model/GameControl.h"
#include "core/ui/InputBox.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/ScreenRouter.h"
#include "devserver/DevServer.h"
#include "engine/assets/TemplateScenes.h"
#include "engine/core/Engine.h"
#include "net/http/GameNetworkHelper.h"
#include "net/http/WWWManager.h"
#include "progression/StageControl.h"
#include "progression/data/SceneStaticData.h"
#include "support/client/FakeConfirm.h"
#include "support/client/FakeLoginServices.h"
#include "support/client/FakeStartupServices.h"

namespace login_road_test {

inline eng::Routine NoLoginChoice(Game::GameControl&) {
    co_return;
}

// The login scene ("Scenes/login" with its screen) on a fresh engine, the start-up steps at their defaults with
// the login driver, its account services and the login road installed, against the in-process devserver. The login
// choice is skipped (a guest), new accounts are named "Hero", Yes/No boxes answer Yes, and the scene table holds the
// first stage. Counts the bulletin requests (the fixture's) and the patch-list checks.
class LoginRoadTest : public core_test::StartupTest {
protected:
    explicit LoginRoadTest(devserver::DevServerOptions options = {}) : server(Options(std::move(options))) {
        gc_test::Answer(Game::MessageBoxControl::PanelName, "yes");
        gc_test::Answer(Game::InputBox::PanelName, "Hero");
        gc_test::Answer(Game::ServerSelectPanel::PanelName, "yes");
        Game::SceneStaticData::InitStaticData("ID,SceneType,LevelName,LevelDesign\n1,8,S1_0,LD_S1_0\n", true);
        started = server.Start();
        Game::NetworkSetting::Instance().IP = server.Address();
        Game::GameControlLogin::Install(Game::ClientServices::Current());
        Game::LoginUIControl::Install(Game::ClientServices::Current());
        // The sign-in controllers open the login road's panels by key, as the account install registers them.
        Game::ScreenRouter::Install(Game::ClientServices::Current());
        Game::RegisterAccountScreens(Game::ClientServices::Current());
        // The login road ends in a scene load through the client object's driver.
        Game::StageControl::Install(Game::ClientServices::Current());
        auto patches = gc_test::FakePatchSteps::Install();
        patches->loadInitServerSetting = [this, check = patches.get()](Game::StartupClient& control) {
            ++patchListChecks;
            return check->PatchSteps::Default::LoadInitServerSetting(control);
        };
        Game::InstallLoginServices(Game::ClientServices::Current());
        gc_test::FakeLoginControllers::Install()->coInitLoginChoice = &NoLoginChoice;
        eng::InstallTemplateScenes(*engine);
    }
    ~LoginRoadTest() override {
        engine.reset();
        server.Stop();
    }
    static devserver::DevServerOptions Options(devserver::DevServerOptions options) {
        options.resourcesFolder = "/nonexistent"; // no short-key table: field names on the wire
        return options;
    }

    // Steps frames (sleeping a little, for the server's threads) until the condition holds.
    bool Run(const std::function<bool()>& condition, double realSeconds = 30) {
        return StepUntilReal(condition, realSeconds);
    }
    void EnterLoginScene() { ASSERT_TRUE(engine->LoadScene(Game::StageControl::LoginSceneName)); }
    static bool Ready() {
        Game::GameControl* control = Game::GameControl::Existing();
        return control && control->GameReady;
    }
    // The scene the login road went on to has loaded.
    static bool Entered() {
        Game::StageControl* stage = Game::StageControl::Instance();
        return stage && stage->IsLevelLoaded();
    }
    std::string ActiveScene() const { return engine->ActiveSceneName(); }
    void SaveAccount(const std::string& aid) {
        eng::StoredSettings::Instance().SetString("DBID", "1");
        eng::StoredSettings::Instance().SetString("AID_1", aid);
    }

    devserver::DevServer server;
    bool started = false;
    int patchListChecks = 0;
};

} // namespace login_road_test
