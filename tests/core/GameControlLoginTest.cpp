#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "account/AccountInfoListPanel.h"
#include "account/AccountStartupServices.h"
#include "account/AdModManager.h"
#include "account/DBInfo.h"
#include "account/DBInfoContainer.h"
#include "account/LocalNotificationNew.h"
#include "account/MobileAdsControl.h"
#include "account/PendrixLoginPanel.h"
#include "account/ServerListSource.h"
#include "account/ServerSelectPanel.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/GameControlLogin.h"
#include "core/StartupFixture.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/InputBox.h"
#include "core/ui/MessageBoxControl.h"
#include "devserver/DevServer.h"
#include "devserver/DevStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIObjects.h"
#include "net/http/GameNetworkHelper.h"
#include "net/http/WWWManager.h"
#include "support/client/FakeConfirm.h"
#include "support/client/FakeServerList.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::GameControl;
using Game::GameControlLogin;
using Game::MessageBoxControl;

// The whole start-up (its other steps at their defaults) with the login driver installed, in a scene with a
// main canvas, against the in-process devserver. Account calls are recorded on their way to the real ones.
class GameControlLoginTest : public gc_test::ScreenTestOn<core_test::StartupTest> {
protected:
    GameControlLoginTest() {
        GameControlLogin::SelectDBInfo.reset();
        Game::WWWManager::Session.clear();
        Game::LocalizationText::ResetAll();
        gc_test::Answer(Game::MessageBoxControl::PanelName, "yes");
        gc_test::Answer(Game::ServerSelectPanel::PanelName, "yes");   // the preselected server of the devserver's list
        gc_test::Answer(Game::PendrixLoginPanel::PanelName, "guest"); // no saved account: a guest
        EXPECT_TRUE(server.Start());
        Game::NetworkSetting::Instance().IP = server.Address();
        GameControlLogin::Install(Game::ClientServices::Current());

        auto& seams = GameControlLogin::Current();
        auto login = seams.Login;
        seams.Login = [this, login](GameControl& c, const GameControlLogin::LoginFields& info,
                                    GameControlLogin::LoginCallback callback) {
            logins.push_back(info);
            login(c, info, std::move(callback));
        };
        auto setName = seams.SetName;
        seams.SetName = [this, setName](GameControl& c, const std::string& name, GameControlLogin::NameCallback cb) {
            names.push_back(name);
            setName(c, name, std::move(cb));
        };
        seams.LoginAnalytics = [this](const GameControlLogin::AccountSummary& account, const std::string& text) {
            analyticsName = account.Name;
            serverText = text;
        };
        seams.AddLocalNotification = [this](eng::GameObject& object) {
            ++notificationsAdded;
            return object.AddComponent<Game::LocalNotificationNew>();
        };
    }
    ~GameControlLoginTest() override {
        engine.reset();
        server.Stop();
        GameControlLogin::SelectDBInfo.reset();
        Game::WWWManager::Session.clear();
    }

    bool Run(const std::function<bool()>& condition, double realSeconds = 20) {
        return StepUntilReal(condition, realSeconds);
    }
    template <class T> T* Active() { return eng::Engine::Current().FindObjectOfType<T>(); }
    bool Ready() {
        GameControl* control = GameControl::Existing();
        return control && control->GameReady;
    }
    void EnterName(const std::string& name) {
        Game::InputBox* box = nullptr;
        ASSERT_TRUE(Run([&] { return (box = Active<Game::InputBox>()) != nullptr; }));
        box->Input->SetText(name);
        box->OnConfirm(true);
    }

    devserver::DevServer server;
    std::vector<GameControlLogin::LoginFields> logins;
    std::vector<std::string> names;
    std::string analyticsName;
    std::string serverText;
    int notificationsAdded = 0;
};

TEST_F(GameControlLoginTest, FirstStartSendsAnEmptyAccountIdAndReadyWaitsForTheNewAccountsName) {
    GameControl* control = GameControl::Instance();
    ASSERT_TRUE(Run([&] { return Active<Game::InputBox>() != nullptr; }));
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].AID, "");
    ASSERT_TRUE(GameControlLogin::SelectDBInfo);
    EXPECT_EQ(logins[0].DBID, GameControlLogin::SelectDBInfo->id);
    EXPECT_TRUE(control->IsNewAccount);
    Step(30);
    EXPECT_FALSE(control->GameReady);

    EnterName("Hero");
    ASSERT_TRUE(Run([&] { return Ready(); }));
    EXPECT_EQ(names, std::vector<std::string>{"Hero"});
    EXPECT_EQ(analyticsName, "Hero");
    EXPECT_EQ(serverText, GameControlLogin::SelectDBInfo->Name + "(" + GameControlLogin::SelectDBInfo->id + ")");
    EXPECT_EQ(GameControlLogin::SavedDBID(), GameControlLogin::SelectDBInfo->id);
    EXPECT_FALSE(GameControlLogin::SavedID().empty());
    EXPECT_EQ(eng::StoredSettings::Instance().GetString("AID_" + GameControlLogin::SavedDBID()),
              GameControlLogin::SavedID());
    EXPECT_EQ(reportedSteps.back(), Game::AccountManager::LoginStep::Logined);
}

TEST_F(GameControlLoginTest, ARefusedNameShowsTheDuplicateBoxAndAsksAgain) {
    GameControl::Instance();
    EnterName(devserver::DevStore::KnownAccountName); // held by another account
    ASSERT_TRUE(Run([&] { return names.size() == 1 && Active<Game::InputBox>() == nullptr; }));
    EnterName("Hero2");
    ASSERT_TRUE(Run([&] { return Ready(); }));
    EXPECT_EQ(names, (std::vector<std::string>{devserver::DevStore::KnownAccountName, "Hero2"}));
}

TEST_F(GameControlLoginTest, AnAccountListOpensThePickerAndTheChoiceIsSavedUnderTheSavedServer) {
    eng::StoredSettings::Instance().SetString("DBID", "1");
    eng::StoredSettings::Instance().SetString("FBID", devserver::DevStore::TwinSocialID);
    GameControl::Instance();
    Game::AccountInfoListPanel* picker = nullptr;
    ASSERT_TRUE(Run([&] { return (picker = Active<Game::AccountInfoListPanel>()) != nullptr; }));
    ASSERT_TRUE(Run([&] { return picker->AccountList.size() == 2; }));
    ASSERT_TRUE(picker->SelectAccount);
    EXPECT_EQ(picker->SelectAccount->id, devserver::DevStore::TwinAccountIDs[0]);
    picker->OnSelect(1);
    picker->OnConfirm();
    ASSERT_TRUE(Run([&] { return Ready(); }));
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_EQ(logins[1].AID, devserver::DevStore::TwinAccountIDs[1]);
    EXPECT_EQ(logins[1].FBID, std::optional<std::string>(devserver::DevStore::TwinSocialID));
    EXPECT_EQ(eng::StoredSettings::Instance().GetString("AID_1"), devserver::DevStore::TwinAccountIDs[1]);
    EXPECT_TRUE(names.empty());
}

TEST_F(GameControlLoginTest, ALoginErrorShowsTheBoxAndReopensTheServerList) {
    eng::StoredSettings::Instance().SetString("AID_1", devserver::DevStore::KnownAccountID);
    eng::StoredSettings::Instance().SetString("DBID", "1");
    auto servers = std::make_shared<gc_test::FakeServerList>();
    servers->answer = [](Game::ServerListSource::Reply reply) {
        auto list = std::make_shared<Game::DBInfoContainer>();
        auto info = std::make_shared<Game::DBInfo>();
        info->_id = "1";
        info->Name = "Dev Server";
        list->Infos.push_back(info);
        reply(nullptr, list);
    };
    Game::ClientServices::Current().Set<Game::ServerListSource>(servers);
    const int& lists = servers->requests;
    auto& seams = GameControlLogin::Current();
    auto login = seams.Login;
    bool failed = false;
    seams.Login = [&, login](GameControl& c, const GameControlLogin::LoginFields& info,
                             GameControlLogin::LoginCallback callback) {
        if (!failed) {
            failed = true;
            callback(std::make_shared<Game::WWWError>("AccountBusy", "try later"), nullptr);
            return;
        }
        login(c, info, std::move(callback));
    };
    GameControl::Instance();
    ASSERT_TRUE(Run([&] { return Ready(); }));
    EXPECT_EQ(lists, 2);
    EXPECT_EQ(analyticsName, devserver::DevStore::KnownAccountName);
}

TEST_F(GameControlLoginTest, ASecondLoginInOneProcessAddsNoSecondNotificationOrAdvertObject) {
    eng::StoredSettings::Instance().SetString("AID_1", devserver::DevStore::KnownAccountID);
    eng::StoredSettings::Instance().SetString("DBID", "1");
    GameControl* control = GameControl::Instance();
    ASSERT_TRUE(Run([&] { return Ready(); }));
    control->GameReady = false;
    control->AccountManager = std::make_unique<Game::AccountManager>();
    control->StartCoroutine(GameControlLogin::CoInitLogin(*control));
    ASSERT_TRUE(Run([&] { return Ready(); }));
    EXPECT_EQ(logins.size(), 2u);
    EXPECT_EQ(notificationsAdded, 1);
    EXPECT_EQ(control->gameObject().GetComponents<Game::LocalNotificationNew>().size(), 1u);
    EXPECT_EQ(control->LocalNotificationControl.Get(),
              control->gameObject().GetComponent<Game::LocalNotificationNew>());
    ASSERT_TRUE(control->MobileAdsControl);
    EXPECT_EQ(control->MobileAdsControl->gameObject().name(), "_MobileAds");
    int adsObjects = 0;
    eng::Engine::Current().ForEachObject([&](eng::GameObject& object) {
        if (object.name() == "_MobileAds") ++adsObjects;
        return true;
    });
    EXPECT_EQ(adsObjects, 1);
}

TEST_F(GameControlLoginTest, TheServersTestFlagAlsoPicksTheAdvertTestUnit) {
    Game::AccountPlatformBridge accountPlatform;
    for (const bool isTest : {false, true}) {
        Game::AdModManager::IsTestServer = !isTest;
        accountPlatform.SetAdvertTestServer(isTest);
        EXPECT_EQ(Game::AdModManager::IsTestServer, isTest);
    }
}

} // namespace
