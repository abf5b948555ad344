#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "account/AccountLoginServices.h"
#include "account/GoogleSignInControl.h"
#include "account/SocialSettings.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/AccountInfoList.h"
#include "account/data/LoginInfo.h"
#include "account/data/SocialInfo.h"
#include "account/model/AccountManager.h"
#include "account/ui/LoginUIControl.h"
#include "account/ui/LogoutPanel.h"
#include "account/ui/PendrixLoginPanel.h"
#include "content/LocalizationText.h"
#include "core/StartupFixture.h"
#include "core/client/GameControlLogin.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/device/FakeApplication.h"
#include "engine/device/FakeJavaBridge.h"
#include "engine/device/sdk/FakeGameServices.h"
#include "engine/device/sdk/FakeSocialNetwork.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "net/http/GameNetworkHelper.h"
#include "net/http/WWWManager.h"
#include "support/client/FakeClientLinks.h"
#include "support/client/ScreenTest.h"

namespace account_test {

// The client object on a virtual clock (its start-up steps at their test defaults) in a scene with a main canvas,
// the SDKs replaced by scriptable doubles, and message boxes left for the test to answer.
class SignInTest : public gc_test::ScreenTestOn<core_test::StartupTest> {
protected:
    SignInTest() {
        social = std::make_shared<eng::device::FakeSocialNetwork>();
        games = std::make_shared<eng::device::FakeGameServices>();
        java = std::make_shared<eng::device::FakeJavaBridge>();
        application = std::make_shared<eng::device::FakeApplication>();
        services.services().SetSocialNetwork(social);
        services.services().SetGameServices(games);
        services.services().SetJava(java);
        services.services().SetApplication(application);

        Game::ClientServices::Current().Set<Game::LoginReturn>(loginReturn);
        // The login driver's edition controllers, account calls, post-login requests and platform starts, as the
        // account folder installs them.
        Game::InstallLoginServices(Game::ClientServices::Current());
    }
    ~SignInTest() override { engine.reset(); }

    // The client object, made on first use.
    Game::GameControl& Control() { return *Game::GameControl::Instance(); }

    // Logs the account in on the game server the settings name (a test's in-process devserver), through an account
    // model of its own: the session it starts is the client's from then on, so the requests of an account that
    // HoldAccount gives the client object carry a live session. True once the login was answered with one.
    bool LogInOnServer(const std::string& id) {
        Game::AccountManager model;
        Game::LoginInfo info;
        info.AID = id;
        bool called = false;
        model.Login(info,
                    [&](std::shared_ptr<Game::WWWError>, std::shared_ptr<Game::AccountInfoList>) { called = true; });
        return RunReal([&] { return called; }) && model.AccountData && !Game::WWWManager::Session.empty();
    }
    // Gives the client object's account model an account with these bindings (none: no SocialInfo at all).
    void HoldAccount(const std::string& id, std::shared_ptr<Game::SocialInfo> socialInfo) {
        auto& model = *Control().AccountManager;
        model.AccountData = std::make_shared<Game::AccountData>();
        model.AccountData->Info = std::make_shared<Game::AccountInfo>();
        model.AccountData->Info->_id = id;
        model.AccountData->Info->Name = "Tester";
        model.AccountData->Info->SocialInfo = std::move(socialInfo);
    }
    static std::shared_ptr<Game::SocialInfo> Bound(const std::string& fbid, const std::string& googleId = "") {
        auto info = std::make_shared<Game::SocialInfo>();
        info->FBID = fbid;
        info->GoogleID = googleId;
        return info;
    }

    // Steps frames of 1/60 s on the virtual clock until the condition holds; false after `seconds` of it.
    bool RunFor(const std::function<bool()>& condition, double seconds = 5) {
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }
    // The same, also waiting for real time (loopback server replies).
    bool RunReal(const std::function<bool()>& condition, double realSeconds = 20) {
        return StepUntilReal(condition, realSeconds);
    }

    template <class T> T* Active() { return eng::Engine::Current().FindObjectOfType<T>(); }
    // The active message boxes, oldest first.
    std::vector<Game::MessageBoxControl*> Boxes() {
        std::vector<Game::MessageBoxControl*> boxes;
        eng::Engine::Current().ForEachObject([&](eng::GameObject& object) {
            if (auto* box = object.GetComponent<Game::MessageBoxControl>(); box && object.activeInHierarchy())
                boxes.push_back(box);
            return true;
        });
        return boxes;
    }
    std::vector<std::string> BoxTexts() {
        std::vector<std::string> texts;
        for (auto* box : Boxes())
            texts.push_back(box->ContentText ? box->ContentText->text : std::string());
        return texts;
    }
    // The newest box showing the text, or null.
    Game::MessageBoxControl* BoxWith(const std::string& text) {
        Game::MessageBoxControl* found = nullptr;
        for (auto* box : Boxes())
            if (box->ContentText && box->ContentText->text == text) found = box;
        return found;
    }

    std::shared_ptr<eng::device::FakeSocialNetwork> social;
    std::shared_ptr<eng::device::FakeGameServices> games;
    std::shared_ptr<eng::device::FakeJavaBridge> java;
    std::shared_ptr<eng::device::FakeApplication> application;
    // The way back to the login scene, counted.
    std::shared_ptr<gc_test::FakeLoginReturn> loginReturn = std::make_shared<gc_test::FakeLoginReturn>();
    int& backToLogin = loginReturn->backToLogin;
};

} // namespace account_test
