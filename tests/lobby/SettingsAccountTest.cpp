/*
 * Opens the settings panel's account tab over a miniature lobby, triggers its handlers and checks
 * the widgets, message boxes, server requests and scene loads that follow. The base fixture opens
 * the tab and reads the boxes; the fixtures derived from it swap in fake game services or a fake
 * social network, and some add an in-process development server. Their constructors put the fakes
 * in place before the lobby is made. A test then sets its data, calls Open, triggers a handler and
 * steps frames until a result shows. Language, price table and scripted input outlive a single
 * test, so the code that changes them puts them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "LobbyBarFixture.h"
#include "account/SocialControl.h"
#include "account/data/LoginInfo.h"
#include "account/data/SocialInfo.h"
#include "account/model/AccountManager.h"
#include "account/ui/AccountInfoListPanel.h"
#include "account/ui/LoginUIControl.h"
#include "content/LocalizationText.h"
#include "core/MiscSetting.h"
#include "core/SavedLogin.h"
#include "core/client/GameControlLogin.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/device/ServicesOverride.h"
#include "engine/device/sdk/FakeGameServices.h"
#include "engine/device/sdk/FakeSocialNetwork.h"
#include "engine/ui/Text.h"
#include "lobby/ui/SettingsUIControl.h"
#include "progression/StageControl.h"
#include "shops/data/NewStoreStaticData.h"
#include "social/ui/widgets/AccountInfoUIControl.h"
#include "support/LocalServerSession.h"
#include "support/client/AccountServerTest.h"
#include "support/client/DemoTables.h"
#include "support/client/FakeConfirm.h"

namespace {

using Game::SettingsUIControl;

// The settings panel's account tab from its shipped template over a miniature lobby.
class AccountTabTest : public lobby_test::LobbyBarTest {
protected:
    // The current language is static state and the visibility cases change it, so the value
    // captured during construction is put back here.
    ~AccountTabTest() override { Game::LocalizationText::SetCurrentLanguage(language); }

    // Returns null when no panel opened, which is why the tests wrap the call in ASSERT_TRUE. One
    // frame runs before OnMemberPanel switches to the account tab.
    SettingsUIControl* Open() {
        SettingsUIControl::ShowSettingPanel(true, nullptr);
        panel = OpenedPanel<SettingsUIControl>();
        Step();
        if (panel) panel->OnMemberPanel();
        return panel;
    }
    static bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }
    std::vector<std::string> Boxes() {
        std::vector<std::string> texts;
        for (auto* box : top->GetComponentsInChildren<Game::MessageBoxControl>(false))
            texts.push_back(box->ContentText ? box->ContentText->text : "");
        return texts;
    }
    // For outcomes that hang on a request being answered or failing; returns false when no box has
    // come up by the limit. Waits that hang on game time count steps with StepUntil instead.
    bool WaitForBox() {
        return StepUntilReal([this] { return !Boxes().empty(); }, 10.0);
    }

    Game::Languages language = Game::LocalizationText::CurrentLanguage();
    SettingsUIControl* panel = nullptr;
};

using Widget = eng::Ref<eng::GameObject> SettingsUIControl::*;

// One edition setup and the exact set of widgets it must show. A widget of the test's list that is
// absent from shown must be hidden, so the empty list of GlobalEngNoSwitches demands that all
// twelve are hidden.
struct VisibilityCase {
    const char* name;
    std::vector<int> switches;
    Game::GameArea area;
    Game::Languages language;
    bool canLogout;
    std::vector<Widget> shown;
};

class VisibilityTest : public AccountTabTest, public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(VisibilityTest, TheButtonsFollowTheSwitchesTheEditionAndTheLanguage) {
    const VisibilityCase& c = GetParam();
    ASSERT_TRUE(Ready(c.switches));
    MakeLobby();
    Game::MiscSetting::Instance().GameArea = c.area;
    Game::MiscSetting::Instance().CanLogout = c.canLogout;
    Game::LocalizationText::SetCurrentLanguage(c.language);
    ASSERT_TRUE(Open());
    // Pointers to members let one loop check the same widgets for each case. AchievementButton is
    // in no case's shown list, so it is expected hidden even in the Korean case.
    const std::vector<Widget> all = {
        &SettingsUIControl::LanguageSettings,    &SettingsUIControl::SerialNumberButton,
        &SettingsUIControl::ChangeAccountButton, &SettingsUIControl::DeleteAccountButton,
        &SettingsUIControl::BindAccountButton,   &SettingsUIControl::PendrixCustomServiceButton,
        &SettingsUIControl::GamerButton,         &SettingsUIControl::AchievementButton,
        &SettingsUIControl::ContractButton,      &SettingsUIControl::ComplaintsButton,
        &SettingsUIControl::FansClubButton,      &SettingsUIControl::OldPlayerButton};
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bool expected = std::find(c.shown.begin(), c.shown.end(), all[i]) != c.shown.end();
        EXPECT_EQ(Shown(panel->*all[i]), expected) << "widget " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Editions, VisibilityTest,
    ::testing::Values(VisibilityCase{"KoreaChtAllSwitches",
                                     {177, 9, 7, 5, 51},
                                     Game::GameArea::Korea,
                                     Game::Languages::CHT,
                                     true,
                                     {&SettingsUIControl::LanguageSettings, &SettingsUIControl::SerialNumberButton,
                                      &SettingsUIControl::ChangeAccountButton, &SettingsUIControl::DeleteAccountButton,
                                      &SettingsUIControl::BindAccountButton,
                                      &SettingsUIControl::PendrixCustomServiceButton, &SettingsUIControl::GamerButton,
                                      &SettingsUIControl::ContractButton, &SettingsUIControl::ComplaintsButton,
                                      &SettingsUIControl::FansClubButton, &SettingsUIControl::OldPlayerButton}},
                      // The returning-player page needs CHT whatever switch 51 says; switch 23 hides the terms.
                      VisibilityCase{
                          "GlobalEngNoSwitches", {51, 23}, Game::GameArea::Global, Game::Languages::ENG, false, {}},
                      VisibilityCase{"GlobalChtOldPlayer",
                                     {51},
                                     Game::GameArea::Global,
                                     Game::Languages::CHT,
                                     false,
                                     {&SettingsUIControl::ContractButton, &SettingsUIControl::OldPlayerButton}}),
    [](const auto& p) { return std::string(p.param.name); });

// The first check reads what Open drew from _id. Setting CUID touches just the account manager, so
// RefreshInfo is called before the text is expected to switch. "Ivy" is not set here and comes
// from the fixture's account.
TEST_F(AccountTabTest, TheIdTextShowsTheCuidWhenThereIsOneElseTheAccountId) {
    ASSERT_TRUE(Ready());
    MakeLobby();
    control->AccountManager->AccountData->Info->_id = "A-42";
    ASSERT_TRUE(Open());
    EXPECT_EQ(panel->AIDText->text, "A-42");
    control->AccountManager->CUID = "CU-7";
    panel->RefreshInfo();
    EXPECT_EQ(panel->AIDText->text, "CU-7");
    EXPECT_EQ(panel->NameText->text, "Ivy");
}

// ---- binding to the game services ----

class SocialBindTest : public AccountTabTest {
protected:
    // The fake goes in before Ready and the lobby, so both find it in place. Members are
    // initialised before the constructor body runs, so games already points to an object here.
    SocialBindTest() {
        deviceServices.services().SetGameServices(games);
        EXPECT_TRUE(Ready());
        MakeLobby();
    }
    eng::device::ServicesOverride deviceServices;
    std::shared_ptr<eng::device::FakeGameServices> games = std::make_shared<eng::device::FakeGameServices>();
};

// With holdSignIn the sign-in stays unanswered, so the box has to come from a time limit. At 60
// steps a second, eleven seconds is step 660: nothing may show after 600 steps, and the next 120
// must bring the failure box and take the connection display away.
TEST_F(SocialBindTest, ASignInThatDoesNotFinishInElevenSecondsFails) {
    games->holdSignIn = true;
    ASSERT_TRUE(Open());
    panel->OnSocial();
    Step(60 * 10); // ten seconds of game time
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(Game::ConnectionUI::IsShow());
    EXPECT_TRUE(StepUntil([this] { return !Boxes().empty(); }, 60 * 2));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"UI_Account_BindFail"});
    EXPECT_FALSE(Game::ConnectionUI::IsShow());
}

TEST_F(SocialBindTest, ARefusedBindIsReportedAsFailedNotAsBound) {
    // No game server answers here, so the bind request fails.
    ASSERT_TRUE(Open());
    // OnSocial leads to two stages, the sign-in and then the bind request. Here the first succeeds
    // and the second fails, so a failure box and a connected marker are both right.
    panel->OnSocial();
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(Boxes(), std::vector<std::string>{"UI_Account_BindFail"});
    EXPECT_TRUE(Shown(panel->SocialConnected)) << "the sign-in itself holds";
}

// ---- against the development server ----

// The known account logged in on the in-process development server, its premium currency at 300.
class ServerAccountTabTest : public AccountTabTest {
protected:
    // Ready is not called in this fixture: the game instance is taken as it is and stepped until
    // GameReady. The session member is initialised before this body runs, so the server exists
    // before the login.
    ServerAccountTabTest() {
        deviceServices.services().SetGameServices(games);
        control = Game::GameControl::Instance();
        EXPECT_TRUE(StepUntil([this] { return control->GameReady; }, 600));
        // The rename's price row and the account's items read the shipped tables of this run.
        gc_test::LoadDemoTables();
        EXPECT_TRUE(gc_test::LocalServerSession::LogInKnownAccount(
            *control->AccountManager, [this](auto done) { return StepUntilReal([&] { return done(); }, 10.0); }));
        MakeLobby();
        // Drops the login's own requests so that SentTo counts just what a test causes.
        session.server.ClearJournal();
    }
    // Clears the scripted input so that a name set by Rename does not answer an input box in a
    // later test.
    ~ServerAccountTabTest() override { gc_test::Answer("InputBox", std::nullopt); }

    std::size_t SentTo(const std::string& route) const {
        std::size_t count = 0;
        for (const auto& request : session.server.Journal())
            if (request.route == route) ++count;
        return count;
    }
    // The answer must be in place before OnChangeName asks for the input. Five steps let the panel
    // check the name and send a request, but the reply may take longer, so tests that need it wait
    // for it themselves.
    void Rename(const std::string& name) {
        gc_test::Answer("InputBox", name);
        panel->OnChangeName();
        Step(5);
    }
    std::string Name() const { return control->AccountManager->AccountData->Info->Name; }

    gc_test::LocalServerSession session{gc_test::LocalServerSession::PlainNames()};
    eng::device::ServicesOverride deviceServices;
    std::shared_ptr<eng::device::FakeGameServices> games = std::make_shared<eng::device::FakeGameServices>();
};

TEST_F(ServerAccountTabTest, TheCurrentNameSendsNothing) {
    ASSERT_TRUE(Open());
    Rename(Name());
    EXPECT_EQ(SentTo("AccountHandler.SetName"), 0u);
}

// The price of 100000 exceeds the 300 the account holds, so the panel must refuse by itself, with
// one box and no request.
TEST_F(ServerAccountTabTest, ANameThePlayerCannotPayForSendsNothing) {
    Game::NewStoreStaticData::InitStaticData("ID,Type,NameKey,ItemIDs,Count,PriceItemID,Price\n"
                                             "RENAME_1,6,UI_Store_Rename,,1,50,100000\n",
                                             true);
    ASSERT_TRUE(Open());
    Rename("Rowan");
    EXPECT_EQ(SentTo("AccountHandler.SetName"), 0u);
    EXPECT_EQ(Boxes().size(), 1u);
    // The price table is static and shared with later tests, so an affordable price, 100 against
    // 300, goes back in.
    Game::NewStoreStaticData::InitStaticData("ID,Type,NameKey,ItemIDs,Count,PriceItemID,Price\n"
                                             "RENAME_1,6,UI_Store_Rename,,1,50,100\n",
                                             true);
}

// The server refuses this name, while the plain "Rowan" of the next test goes through. The
// account's name must stay as it was, so the panel may not take over the new one ahead of the
// server's answer.
TEST_F(ServerAccountTabTest, AServerRefusalSaysTheNameIsTaken) {
    ASSERT_TRUE(Open());
    const std::string before = Name();
    Rename("GMRowan");
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(Boxes(), std::vector<std::string>{"UI_NameDuplicate"});
    EXPECT_EQ(Name(), before);
}

TEST_F(ServerAccountTabTest, ANewNameRedrawsThePanelAndKeepsTheAccountTabOpen) {
    ASSERT_TRUE(Open());
    Rename("Rowan");
    // The account's name changes once the reply is handled; the two steps after it give the panel
    // time to redraw before its text is read.
    ASSERT_TRUE(StepUntilReal([this] { return Name() == "Rowan"; }, 10.0));
    Step(2);
    EXPECT_EQ(SentTo("AccountHandler.SetName"), 1u);
    EXPECT_EQ(panel->NameText->text, "Rowan");
    EXPECT_TRUE(Shown(panel->MemberPanel));
    EXPECT_FALSE(Shown(panel->GameSettingsPanel));
    EXPECT_TRUE(Boxes().empty());
}

// The same OnSocial call as in SocialBindTest, but with a server that accepts the bind, so the box
// turns from failure to success. The count of one also rules out a repeated request.
TEST_F(ServerAccountTabTest, ABindTheServerTakesIsReportedAsBound) {
    ASSERT_TRUE(Open());
    panel->OnSocial();
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(Boxes(), std::vector<std::string>{"UI_Account_BindOK"});
    EXPECT_EQ(SentTo("AccountHandler.BindGoogleID"), 1u);
}

// ---- binding to the social network ----

// The social network answers the user id the test scripts; the development server holds the accounts 100003 and
// 100004 bound to its twin id. The login scene is a bare scene that records its loads.
class SocialNetworkBindTest : public AccountTabTest {
protected:
    // No account is logged in here, unlike in ServerAccountTabTest, because each test picks its
    // own through LogIn. The login scene is registered so that a return to it can be seen as an
    // entry in loaded.
    SocialNetworkBindTest() {
        deviceServices.services().SetSocialNetwork(social);
        control = Game::GameControl::Instance();
        EXPECT_TRUE(StepUntil([this] { return control->GameReady; }, 600));
        gc_test::LoadDemoTables();
        Game::StageControl::Install(services);
        engine->RegisterScene(Game::StageControl::LoginSceneName, [this](const std::string& scene) {
            loaded.push_back(scene);
            return true;
        });
        MakeLobby();
        // A login reply moves the game clock to the server's offset, so the bar's hourly re-login would fire soon
        // after the test's own login and bring back the record the tests edit: keep it off.
        bar->NextUpdateTime = std::numeric_limits<double>::infinity();
    }
    // The callback ignores its arguments and marks just that an answer came. A login that yields
    // no account is noticed by the missing AccountData or Info, and the order of the && operands
    // checks each pointer before it is followed.
    bool LogIn(const std::string& id) {
        Game::LoginInfo info;
        info.AID = id;
        bool called = false;
        control->AccountManager->Login(info, [&](auto, auto) { called = true; });
        return StepUntilReal([&] { return called; }, 10.0) && control->AccountManager->AccountData &&
               control->AccountManager->AccountData->Info;
    }
    std::size_t SentTo(const std::string& route) const {
        std::size_t count = 0;
        for (const auto& request : session.server.Journal())
            if (request.route == route) ++count;
        return count;
    }
    Game::AccountInfoListPanel* AccountList() {
        Game::AccountInfoListPanel* list = nullptr;
        StepUntilReal([&] { return (list = engine->FindObjectOfType<Game::AccountInfoListPanel>()) != nullptr; }, 10.0);
        return list;
    }

    gc_test::LocalServerSession session{gc_test::LocalServerSession::PlainNames()};
    eng::device::ServicesOverride deviceServices;
    std::shared_ptr<eng::device::FakeSocialNetwork> social = std::make_shared<eng::device::FakeSocialNetwork>();
    std::vector<std::string> loaded;
};

// FB-NEW belongs to no account, so no list is offered and the bind goes straight out. The empty
// loaded list and the unset IsReEnter show that the player stays in the current session.
TEST_F(SocialNetworkBindTest, AnIdBoundToNoOtherAccountIsBoundHereAndReportedAsBound) {
    ASSERT_TRUE(LogIn(devserver::DevStore::KnownAccountID));
    social->script.login.userId = "FB-NEW";
    ASSERT_TRUE(Open());
    session.server.ClearJournal();
    panel->OnFB();
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(Boxes(), std::vector<std::string>{"UI_Account_BindOK"});
    EXPECT_TRUE(Shown(panel->FBConnected));
    EXPECT_EQ(SentTo("AccountHandler.BindFBID"), 1u);
    EXPECT_EQ(engine->FindObjectOfType<Game::AccountInfoListPanel>(), nullptr);
    EXPECT_TRUE(loaded.empty());
    EXPECT_FALSE(Game::LoginUIControl::IsReEnter);
}

// OnFB must stop at two different points. With FB-OLD on the account it stops before the login, so
// logins is 0; with no binding and a cancelled login it starts one login, gets no id and sends
// nothing.
TEST_F(SocialNetworkBindTest, AnAccountAlreadyBoundOrALoginWithoutAnIdSendsNoBind) {
    ASSERT_TRUE(LogIn(devserver::DevStore::KnownAccountID));
    ASSERT_TRUE(Open());
    struct Case {
        const char* name;
        const char* boundTo;    // the account's social-network id
        const char* loginError; // the social network's answer to the login
        int logins;             // social-network logins started
    };
    const Case cases[] = {{"already bound", "FB-OLD", "", 0}, {"the login yields no id", "", "cancelled", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A reference into the live account, so the edits below reach the data the panel works on.
        // A new SocialInfo in each round keeps FB-OLD out of the second case.
        auto& info = *control->AccountManager->AccountData->Info;
        info.SocialInfo = std::make_shared<Game::SocialInfo>();
        info.SocialInfo->FBID = c.boundTo;
        social->script.loginError = c.loginError;
        const int loginsBefore = social->loginCount();
        const gc_test::ClientSends sends;
        panel->OnFB();
        Step(30); // the social network answers each step on the next frame
        EXPECT_EQ(social->loginCount() - loginsBefore, c.logins);
        EXPECT_TRUE(sends.To("AccountHandler.BindFBID").empty());
        EXPECT_FALSE(Shown(panel->FBConnected));
        EXPECT_EQ(engine->FindObjectOfType<Game::AccountInfoListPanel>(), nullptr);
        EXPECT_TRUE(loaded.empty());
    }
}

struct SocialBindCase {
    const char* name;
    const char* loggedIn;  // the account playing
    const char* chosen;    // the account picked from the list
    const char* savedFrom; // the saved account id before the bind
    const char* savedTo;   // ... and after it
};

class SocialNetworkChoiceTest : public SocialNetworkBindTest, public ::testing::WithParamInterface<SocialBindCase> {};

TEST_P(SocialNetworkChoiceTest, AnIdOfSeveralAccountsOffersThemAndTheChoiceLogsInAgain) {
    const SocialBindCase& c = GetParam();
    ASSERT_TRUE(LogIn(c.loggedIn));
    // The account playing may have been bound elsewhere since it logged in: here it still shows no binding.
    control->AccountManager->AccountData->Info->SocialInfo.reset();
    Game::SavedLogin::SetSavedID(c.savedFrom);
    social->script.login.userId = devserver::DevStore::TwinSocialID;
    ASSERT_TRUE(Open());
    panel->OnFB();
    Game::AccountInfoListPanel* list = AccountList();
    ASSERT_NE(list, nullptr);
    std::vector<std::string> offered;
    for (const auto& account : list->AccountList)
        offered.push_back(account.id);
    // The extra parentheses are needed: the preprocessor would otherwise split the macro argument
    // at the comma inside the braces.
    EXPECT_EQ(offered, (std::vector<std::string>{devserver::DevStore::TwinAccountIDs[0],
                                                 devserver::DevStore::TwinAccountIDs[1]}));
    // Each shown cell draws its account through the account widget: name, level and a last-login text.
    std::vector<std::string> drawn;
    for (Game::AccountInfoUIControl* cell : list->gameObject().GetComponentsInChildren<Game::AccountInfoUIControl>()) {
        ASSERT_NE(cell->AccountInfo(), nullptr);
        drawn.push_back(cell->Name->text + "/" + cell->Level->text);
        EXPECT_FALSE(cell->LastLoginTime->text.empty());
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"Twin A/3", "Twin B/7"}));
    EXPECT_TRUE(Boxes().empty()) << "no bound message before the choice";
    // The offered ids were copied in list order, so the position found is the index handed to
    // OnSelect: TwinAccountIDs[1] gives 1.
    const auto chosen = std::find(offered.begin(), offered.end(), c.chosen);
    ASSERT_NE(chosen, offered.end());
    list->OnSelect(static_cast<std::size_t>(chosen - offered.begin()));
    list->OnConfirm();
    // Read with no step in between, so OnConfirm must have set the saved id and IsReEnter before
    // it returns. The scene load may take further frames.
    EXPECT_EQ(Game::SavedLogin::SavedID(), c.savedTo);
    EXPECT_TRUE(Game::LoginUIControl::IsReEnter);
    ASSERT_TRUE(StepUntil([this] { return !loaded.empty(); }, 600));
    EXPECT_EQ(loaded, std::vector<std::string>{Game::StageControl::LoginSceneName});
}

// Choosing another account moves the saved id from the known account to the second twin. Choosing
// the account already playing must leave the saved id alone; "saved-before" is a marker that a
// write would replace. The login scene is loaded in both cases.
INSTANTIATE_TEST_SUITE_P(
    Choices, SocialNetworkChoiceTest,
    ::testing::Values(SocialBindCase{"AnotherAccount", devserver::DevStore::KnownAccountID,
                                     devserver::DevStore::TwinAccountIDs[1], devserver::DevStore::KnownAccountID,
                                     devserver::DevStore::TwinAccountIDs[1]},
                      SocialBindCase{"TheCurrentAccount", devserver::DevStore::TwinAccountIDs[0],
                                     devserver::DevStore::TwinAccountIDs[0], "saved-before", "saved-before"}),
    [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
