/*
 * Runs the login from start-up to GameReady against a devserver in the same process and checks
 * what is sent, shown and saved. The fixture starts the server, installs the services and gives
 * standing answers to panels. A test first writes stored settings or replaces a service, then
 * makes the client object, steps until a panel appears or the client is ready, and reads the
 * recorded logins and names. Settings must be stored before the object is made, because they steer
 * its login. The last test runs the login body code alone, without the fixture.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "account/AccountLoginServices.h"
#include "account/AccountStartupServices.h"
#include "account/AdModManager.h"
#include "account/LocalNotificationNew.h"
#include "account/MobileAdsControl.h"
#include "account/ServerListSource.h"
#include "account/data/DBInfo.h"
#include "account/data/DBInfoContainer.h"
#include "account/ui/AccountInfoListPanel.h"
#include "account/ui/PendrixLoginPanel.h"
#include "account/ui/ServerSelectPanel.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/SavedLogin.h"
#include "core/StartupFixture.h"
#include "core/client/GameControlLogin.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/InputBox.h"
#include "core/ui/MessageBoxControl.h"
#include "devserver/DevServer.h"
#include "devserver/DevStore.h"
#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIObjects.h"
#include "net/http/GameNetworkHelper.h"
#include "net/http/WWWManager.h"
#include "support/client/FakeConfirm.h"
#include "support/client/FakeLoginServices.h"
#include "support/client/FakeServerList.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::GameControl;
using Game::GameControlLogin;
using Game::MessageBoxControl;
using Game::SavedLogin;

// The whole start-up (its other steps at their defaults) with the login driver installed, in a scene with a
// main canvas, against the in-process devserver. The account folder's login services are installed; account
// calls and the analytics are recorded on their way to them.
class GameControlLoginTest : public gc_test::ScreenTestOn<core_test::StartupTest> {
protected:
    GameControlLoginTest() {
        gc_test::Answer(Game::MessageBoxControl::PanelName, "yes");
        gc_test::Answer(Game::ServerSelectPanel::PanelName, "yes");   // the preselected server of the devserver's list
        gc_test::Answer(Game::PendrixLoginPanel::PanelName, "guest"); // no saved account: a guest
        // The server starts before its address is read, and the address is set before any test
        // makes the client object.
        EXPECT_TRUE(server.Start());
        Game::NetworkSetting::Instance().IP = server.Address();
        GameControlLogin::Install(Game::ClientServices::Current());
        Game::InstallLoginServices(Game::ClientServices::Current());
        // The recorders come after InstallLoginServices so that they sit in front of the services
        // it installs and can pass calls on to them.
        account = gc_test::FakeLoginAccount::Install();
        loginPlatform = gc_test::FakeLoginPlatformStarts::Install();
    }
    ~GameControlLoginTest() override {
        // The engine goes first, so no client code is still talking to the server when it stops.
        engine.reset();
        server.Stop();
    }

    bool Run(const std::function<bool()>& condition, double realSeconds = 20) {
        // Waits by the real clock because the replies come from a live server, which simulated
        // frames cannot hurry. Gives false when the time runs out.
        return StepUntilReal(condition, realSeconds);
    }
    template <class T> T* Active() { return eng::Engine::Current().FindObjectOfType<T>(); }
    bool Ready() {
        // Existing() is null until the client object is made, which counts as not ready.
        GameControl* control = GameControl::Existing();
        return control && control->GameReady;
    }
    void EnterName(const std::string& name) {
        Game::InputBox* box = nullptr;
        // An ASSERT in a helper leaves only the helper, so after a missing box the test itself
        // runs on to its next check.
        ASSERT_TRUE(Run([&] { return (box = Active<Game::InputBox>()) != nullptr; }));
        box->Input->SetText(name);
        box->OnConfirm(true);
    }

    devserver::DevServer server;
    std::shared_ptr<gc_test::FakeLoginAccount> account;
    std::shared_ptr<gc_test::FakeLoginPlatformStarts> loginPlatform;
};

TEST_F(GameControlLoginTest, FirstStartSendsAnEmptyAccountIdAndReadyWaitsForTheNewAccountsName) {
    GameControl* control = GameControl::Instance();
    ASSERT_TRUE(Run([&] { return Active<Game::InputBox>() != nullptr; }));
    ASSERT_EQ(account->logins.size(), 1u);
    EXPECT_EQ(account->logins[0].AID, "");
    ASSERT_TRUE(SavedLogin::SelectDBInfo);
    EXPECT_EQ(account->logins[0].DBID, SavedLogin::SelectDBInfo->id);
    EXPECT_TRUE(control->IsNewAccount);
    // Thirty further frames without a name must not make the client ready.
    Step(30);
    EXPECT_FALSE(control->GameReady);

    EnterName("Hero");
    ASSERT_TRUE(Run([&] { return Ready(); }));
    EXPECT_EQ(account->names, std::vector<std::string>{"Hero"});
    EXPECT_EQ(loginPlatform->analyticsName, "Hero");
    EXPECT_EQ(loginPlatform->serverText, SavedLogin::SelectDBInfo->Name + "(" + SavedLogin::SelectDBInfo->id + ")");
    EXPECT_EQ(SavedLogin::SavedDBID(), SavedLogin::SelectDBInfo->id);
    EXPECT_FALSE(SavedLogin::SavedID().empty());
    // The account id is stored per server, under AID_ and the server's id. For server 1 the key is
    // AID_1, which other tests write beforehand to start with a known account.
    EXPECT_EQ(eng::StoredSettings::Instance().GetString("AID_" + SavedLogin::SavedDBID()), SavedLogin::SavedID());
    EXPECT_EQ(reportedSteps.back(), Game::AccountManager::LoginStep::Logined);
}

TEST_F(GameControlLoginTest, ARefusedNameShowsTheDuplicateBoxAndAsksAgain) {
    GameControl::Instance();
    EnterName(devserver::DevStore::KnownAccountName); // held by another account
    // The recorded name alone is not enough. The first input box must be gone too, or the next
    // EnterName would find it and type into the old box.
    ASSERT_TRUE(Run([&] { return account->names.size() == 1 && Active<Game::InputBox>() == nullptr; }));
    EnterName("Hero2");
    ASSERT_TRUE(Run([&] { return Ready(); }));
    EXPECT_EQ(account->names, (std::vector<std::string>{devserver::DevStore::KnownAccountName, "Hero2"}));
}

TEST_F(GameControlLoginTest, AnAccountListOpensThePickerAndTheChoiceIsSavedUnderTheSavedServer) {
    eng::StoredSettings::Instance().SetString("DBID", "1");
    eng::StoredSettings::Instance().SetString("FBID", devserver::DevStore::TwinSocialID);
    GameControl::Instance();
    Game::AccountInfoListPanel* picker = nullptr;
    ASSERT_TRUE(Run([&] { return (picker = Active<Game::AccountInfoListPanel>()) != nullptr; }));
    // The panel can be open before its list has arrived, so the two are waited for separately.
    ASSERT_TRUE(Run([&] { return picker->AccountList.size() == 2; }));
    ASSERT_TRUE(picker->SelectAccount);
    EXPECT_EQ(picker->SelectAccount->id, devserver::DevStore::TwinAccountIDs[0]);
    // The first account is preselected; taking the second shows that the saved id comes from the
    // choice and not from the default.
    picker->OnSelect(1);
    picker->OnConfirm();
    ASSERT_TRUE(Run([&] { return Ready(); }));
    // The first login brings the account list; the second repeats the social ID together with the
    // chosen account.
    ASSERT_EQ(account->logins.size(), 2u);
    EXPECT_EQ(account->logins[1].AID, devserver::DevStore::TwinAccountIDs[1]);
    EXPECT_EQ(account->logins[1].FBID, std::optional<std::string>(devserver::DevStore::TwinSocialID));
    EXPECT_EQ(eng::StoredSettings::Instance().GetString("AID_1"), devserver::DevStore::TwinAccountIDs[1]);
    EXPECT_TRUE(account->names.empty());
}

TEST_F(GameControlLoginTest, ALoginErrorShowsTheBoxAndReopensTheServerList) {
    eng::StoredSettings::Instance().SetString("AID_1", devserver::DevStore::KnownAccountID);
    eng::StoredSettings::Instance().SetString("DBID", "1");
    auto servers = std::make_shared<gc_test::FakeServerList>();
    // Replies within the call with a single server, whose id matches the stored DBID.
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
    bool failed = false;
    account->answer = [&](const GameControlLogin::LoginFields&, GameControlLogin::LoginCallback& callback) {
        if (failed) return false;
        // Set before the callback runs, so a login started from inside it would not be failed
        // again. Later calls return false and go on to the installed login service.
        failed = true;
        callback(std::make_shared<Game::WWWError>("AccountBusy", "try later"), nullptr);
        return true;
    };
    GameControl::Instance();
    ASSERT_TRUE(Run([&] { return Ready(); }));
    // One request comes from the start-up and one from the reopening after the error box.
    EXPECT_EQ(lists, 2);
    EXPECT_EQ(loginPlatform->analyticsName, devserver::DevStore::KnownAccountName);
}

TEST_F(GameControlLoginTest, ASecondLoginInOneProcessAddsNoSecondNotificationOrAdvertObject) {
    eng::StoredSettings::Instance().SetString("AID_1", devserver::DevStore::KnownAccountID);
    eng::StoredSettings::Instance().SetString("DBID", "1");
    GameControl* control = GameControl::Instance();
    ASSERT_TRUE(Run([&] { return Ready(); }));
    // Without this reset the wait below would be satisfied at once by the first login.
    control->GameReady = false;
    control->AccountManager = std::make_unique<Game::AccountManager>();
    // The client object lives on, so its start-up does not run again and the login is started by
    // hand.
    control->StartCoroutine(GameControlLogin::CoInitLogin(*control));
    ASSERT_TRUE(Run([&] { return Ready(); }));
    EXPECT_EQ(account->logins.size(), 2u);
    // Two logins have run by now, but the notifications were started only once.
    EXPECT_EQ(loginPlatform->notificationsAdded, 1);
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
        // The flag is first set to the opposite value, so the check passes only if the call really
        // writes it, for false as well as for true.
        Game::AdModManager::IsTestServer = !isTest;
        accountPlatform.SetAdvertTestServer(isTest);
        EXPECT_EQ(Game::AdModManager::IsTestServer, isTest);
    }
}

// A client put together without the account folder's login services still fills a login body, with no ids, and
// names the missing service once in the log.
TEST(GameControlLoginServicesTest, AnUninstalledLoginServiceIsNamedOnceAndAnswersWithNoIds) {
    Game::ClientServices services;
    // Makes this empty set of services the current one while the scope lives, so no service
    // installed elsewhere can answer.
    Game::ClientServices::Scope scope(services);
    eng::log::Capture log;
    GameControlLogin::LoginFields info;
    GameControlLogin::SetSocialID(info);
    // The repeated call must add no second error, which the count of 1 below checks.
    GameControlLogin::SetSocialID(info);
    // The ids stay unset, which is not the same as being set to empty text.
    EXPECT_FALSE(info.FBID);
    EXPECT_FALSE(info.FBName);
    EXPECT_EQ(log.Count(eng::log::Level::Error), 1u);
    EXPECT_TRUE(log.HasError("LoginControllers"));
}

} // namespace
